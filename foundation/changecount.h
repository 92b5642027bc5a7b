#pragma once

// How often something changed that readers derive from (a picture's node geometry, a record's
// lists, a connector's chain): a reader keeps the count it took what it derived at and takes it
// again once the count moved on, so that nothing has to tell it of a change. The count only
// moves on; it wraps after 2^32 changes, which a reader that looks in between never mistakes
// for its own.

namespace pim {

class ChangeCount {
public:
    void note() { ++count_; }
    // A count that this one is not: what a reader holds before its first look, so that the
    // first look takes what it derives without a flag of its own.
    ChangeCount other() const
    {
        ChangeCount other = *this;
        --other.count_;
        return other;
    }
    bool operator==(const ChangeCount &) const = default;

private:
    unsigned count_ = 0;
};

}  // namespace pim
