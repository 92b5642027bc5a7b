#pragma once

// The label syntaxes of the site: one compiled checker per configuration variable (see
// syntaxvariables.h), built on first use from the variable's value ("0:[][]" when it is not
// set or empty) and kept until varsChanged. A change of a variable takes effect only after
// varsChanged, so callers ask checkerFor each time and keep no checker beyond that call.

#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"
#include "foundation/text/string.h"

namespace pim {

class Q5SyntaxChecker {
public:
    Q5SyntaxChecker() = delete;

    // Every caller compiles for words shorter than this.
    static constexpr int lengthLimit = 80;

    // The variable's checker; never null, valid until the next varsChanged.
    static const LabSyntaxChecker *checkerFor(const String &variable);
    // The checks of the variable's checker; 0 accepted, -1 refused.
    static int checkChar(const String &variable, char c, int index);
    static int checkString(const String &variable, const String &text, bool limit);
    static int checkMultiString(const String &variable, const String &text, char separator);
    // Forgets every checker, so that the next use reads the variables again.
    static void varsChanged();
    // 0 when the specification is valid, -1 when not.
    static int checkSyntaxSpec(const String &specification);

    // The characters that separate words in the labels whose syntax the variable holds.
    static const char *separatorsFor(const String &variable);
};

}  // namespace pim
