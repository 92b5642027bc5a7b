/*
 * Gives part of a String its own reading, comparing and assigning operations while the characters
 * stay in that String. Reads go through data(), which points into the String's text, and the
 * comparisons work on views of it. The assignment operators end in assign(), which has the String
 * replace the slice and then adjusts the range. Both compare and collate share compareCommonPart
 * and differ only in the ordering passed to it.
 */
#include "foundation/text/substring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "foundation/text/string.h"
#include "foundation/text/stringfailure.h"

namespace pim {

namespace {

// Orders a before b over their common length with `order`, and the longer one after the
// shorter on a tie.
template <class Order> int compareCommonPart(std::string_view a, std::string_view b, Order order)
{
    const std::size_t common = std::min(a.size(), b.size());
    if (const int result = order(a.substr(0, common), b.substr(0, common))) return result;
    // After a tie the lengths decide: "abcd" against "abc" ties over 3 characters and gives 1 - 0
    // = 1.
    return (a.size() > b.size()) - (a.size() < b.size());
}

int byteOrder(std::string_view a, std::string_view b)
{
    // Both views arrive cut to the same length, so a.size() bounds the read of b as well.
    return a.empty() ? 0 : std::strncmp(a.data(), b.data(), a.size());
}

// strcoll needs zero-terminated texts, and the slices are not.
int localeOrder(std::string_view a, std::string_view b)
{
    return std::strcoll(std::string(a).c_str(), std::string(b).c_str());
}

}  // namespace

SubString::SubString(String &s, const Range &range) : string_(&s), range_(range)
{
    // The sum is formed in 64 bits: start 2147483647 with length 1 gives 2147483648 and is refused
    // instead of overflowing an int.
    if (range.start < 0 || range.length < 0 || std::int64_t(range.start) + range.length > std::int64_t(s.length()))
        stringfailure::rangeError(11003, range);
}

const char *SubString::data() const
{
    // Worked out anew at each call, because a change to the String may move its text; don't keep
    // the pointer across one.
    return string_->text() + range_.start;
}

void SubString::assign(const char *text, unsigned n)
{
    // The replacement needs the old range, so the length changes only afterwards: slice (2:3)
    // overwritten by 5 characters becomes (2:5). Other SubStrings of the same String keep their
    // ranges unadjusted.
    string_->replace(range_, text, n);
    range_.length = int(n);
}

SubString &SubString::operator=(const char *text)
{
    assign(text, unsigned(std::strlen(text)));
    return *this;
}

SubString &SubString::operator=(const String &text)
{
    // A copy keeps the text alive should `text` be the viewed String itself.
    const String source = text;
    assign(source.text(), source.length());
    return *this;
}

SubString &SubString::operator=(const SubString &text)
{
    if (this == &text) return *this;
    // The source may be a slice of the very String about to change, so its characters are first
    // taken into a String of their own.
    const String source(text);
    assign(source.text(), source.length());
    return *this;
}

int SubString::compare(const char *text) const
{
    return compareCommonPart(view(), text, byteOrder);
}

int SubString::compare(const String &text) const
{
    return compareCommonPart(view(), text.view(), byteOrder);
}

int SubString::compare(const SubString &a, const SubString &b)
{
    return compareCommonPart(a.view(), b.view(), byteOrder);
}

int SubString::collate(const char *text) const
{
    return compareCommonPart(view(), text, localeOrder);
}

int SubString::collate(const String &text) const
{
    return compareCommonPart(view(), text.view(), localeOrder);
}

int SubString::collate(const SubString &a, const SubString &b)
{
    return compareCommonPart(a.view(), b.view(), localeOrder);
}

void SubString::printDebug(std::ostream &os) const
{
    os << *this << '[' << *string_ << '(' << range_ << ")]";
}

void SubString::lengthError(const Range &range)
{
    stringfailure::rangeError(11004, range);
}

std::ostream &operator<<(std::ostream &os, const SubString &s)
{
    return os.write(s.data(), std::streamsize(s.length()));
}

}  // namespace pim
