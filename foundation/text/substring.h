#pragma once

#include <iosfwd>
#include <string_view>

#include "foundation/text/range.h"

namespace pim {

class String;

// A view of a slice of a String that can be read, compared and overwritten without copying.
// The viewed String is not owned and must outlive the SubString.
class SubString {
public:
    // Ends the program (11003) unless 0 <= start, 0 <= length and start + length <= length of s.
    SubString(String &s, const Range &range);
    // Copying makes a second view of the same slice; assignment (below) writes text instead.
    SubString(const SubString &) = default;

    const String &string() const { return *string_; }
    const Range &range() const { return range_; }
    int start() const { return range_.start; }
    unsigned length() const { return unsigned(range_.length); }
    // The slice's characters; not zero-terminated.
    const char *data() const;
    std::string_view view() const { return {data(), length()}; }

    // Each of these replaces the slice's characters in the viewed String by the text; the
    // SubString then spans the new text.
    SubString &operator=(const char *text);
    SubString &operator=(const String &text);
    SubString &operator=(const SubString &text);

    // Byte-order comparison; on a tie over the common length the longer text is greater.
    int compare(const char *text) const;
    int compare(const String &text) const;
    static int compare(const SubString &a, const SubString &b);
    // As compare, but the common part is ordered by the locale's collation.
    int collate(const char *text) const;
    int collate(const String &text) const;
    static int collate(const SubString &a, const SubString &b);

    // The slice, then "[", the whole viewed text, "(", start ":" length, ")]".
    void printDebug(std::ostream &os) const;

    // Ends the program (11004): for code that forms a slice on a range of negative length.
    [[noreturn]] static void lengthError(const Range &range);

private:
    void assign(const char *text, unsigned n);

    String *string_;
    Range range_;
};

std::ostream &operator<<(std::ostream &os, const SubString &s);

String operator+(const SubString &a, const SubString &b);
String operator+(const SubString &a, const String &b);
String operator+(const SubString &a, const char *b);
String operator+(const SubString &a, char b);
String operator+(const char *a, const SubString &b);
String operator+(char a, const SubString &b);

}  // namespace pim
