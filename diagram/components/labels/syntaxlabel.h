#pragma once

// An editable label whose edited text must pass the syntax of its label fact's configuration
// variable: the whole text as one word (modes 0 and 1; the length limit only for 1), or each
// word between commas (modes 2 and up, each limited). A refused text raises 251007 and stays
// as it was. A fact without syntax variable accepts every text.

#include "diagram/components/framework/editorlabel.h"

namespace pim {

class SyntaxLabel : public EditorLabel {
public:
    using EditorLabel::EditorLabel;

    // 1 accepts; 0 refuses after raising 251007.
    virtual int checkText(const String &text);
    bool acceptText(const String &proposal) override { return checkText(proposal) != 0; }
};

}  // namespace pim
