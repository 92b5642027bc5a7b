#pragma once

// One remembered attachment of a diagram's components (where a connector ended, where a connected
// node sat, which segment carried a label), taken before a change and replayed by undo or redo
// as often as asked. A record names the components it remembers but owns none of them.
//
// Virtual operations in slot order: the destructor, restore.

namespace pim {

class CompDetail {
public:
    CompDetail() = default;
    CompDetail(const CompDetail &) = delete;
    CompDetail &operator=(const CompDetail &) = delete;
    virtual ~CompDetail() = default;

    // Puts the attachment back as it was when the record was taken.
    virtual void restore() = 0;
};

}  // namespace pim
