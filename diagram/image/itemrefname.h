#pragma once

// The name an item reference covers in a text (a label's, a property value's): the characters of
// its span as written, and the same with white space removed. White space is ASCII (blank, tab,
// line feed, vertical tab, form feed, carriage return) whatever the locale, so the bytes of UTF-8
// letters always stay in a name.

#include "diagram/image/changestate.h"
#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

struct ItemRefName {
    String spacedName;
    String name;

    // The span from `begin` (-1: from the start) for `length` characters (-1: to the end); a span
    // that starts at or past the end of the text, or runs past it, covers nothing.
    static ItemRefName of(const String &text, int begin, int length);

    static bool isWhiteSpace(char c);
    static String withoutWhiteSpace(const String &text);
    // The white space at the start and at the end; a text of white space only has it all leading.
    static void countWhiteSpace(const String &text, int &leading, int &trailing);

    // A new begin or length of a reference's span: stored, the reference marked Changed, its
    // names computed anew; an equal one changes nothing.
    template <class Reference> static void changeSpan(Reference &reference, std::int32_t &field, int value)
    {
        if (value == field) return;
        field = value;
        reference.setState(ChangeState::Changed);
        reference.updateNames();
    }
};

}  // namespace pim
