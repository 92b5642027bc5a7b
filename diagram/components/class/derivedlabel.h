#pragma once

// The "name" label of classes and associations: a leading "/" marks the named element as
// derived. The "/" is not stored with the name: it becomes the element's property
// "is_derived", and the label shows it again in front of the stored name.

#include "diagram/components/labels/syntaxlabel.h"

namespace pim {

class DerivedLabel : public SyntaxLabel {
public:
    using SyntaxLabel::SyntaxLabel;

    // The name after a leading "/" must pass the syntax.
    int checkText(const String &text) override;
    // The element's "is_derived" follows the "/"; a changed name is stored without it: a blank
    // one loses its references, another gets one of the fact's first item type when it has none.
    void commitText() override;
    // The stored name, after "/" when the element is derived.
    void restoreText() override;

    // The element the label names: its component, or the connector of its segment.
    FIComponent *namedElement() const;
};

}  // namespace pim
