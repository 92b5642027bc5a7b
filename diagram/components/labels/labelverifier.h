#pragma once

// The interface of a component that decides itself whether the edited text of one of its
// labels is accepted, and whether its labels may be edited at all (ExtVerifiedLabel).

namespace pim {

class String;

class LabelVerifier {
public:
    virtual ~LabelVerifier() = default;
    // Non-zero accepts the text for a label of the type.
    virtual int verify(const String &labelType, const String &text) = 0;
    // Non-zero while the labels may not be edited; 0 by default.
    virtual int isReadOnly() { return 0; }
};

}  // namespace pim
