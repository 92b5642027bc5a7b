#pragma once

// The name label of a state (and of a start state): a syntax-checked label whose text names
// one item, qualified by the item to which the diagram belongs (a state is a state of the class
// the diagram describes). The reference is made once, when the name first gets a text, and kept
// over renames; a name of only blanks loses it.

#include "diagram/components/labels/syntaxlabel.h"

namespace pim {

class DiagQualLabel : public SyntaxLabel {
public:
    using SyntaxLabel::SyntaxLabel;

    void commitText() override;
};

}  // namespace pim
