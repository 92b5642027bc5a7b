#pragma once

// A template written inline in a script, without the indentation its lines share: the
// template keeps its relative indentation wherever the script indents it, and the newline
// after an opening brace gives no empty first line.

#include "foundation/text/string.h"

namespace pim {

class ExpTextFilter {
public:
    explicit ExpTextFilter(const char *templateText);

    const String &text() const { return text_; }
    const char *contents() const { return text_.text(); }

    // The width of a line's leading blanks and tabs, tabs stopping at multiples of 8; -1 for a
    // line of white space only, which does not count for the common indentation.
    static int leadingWidth(const char *line);

private:
    String text_;
};

}  // namespace pim
