/*
 * Stores version texts and orders them. The comparison takes one dot-separated component at a time
 * from each side until two differ or a side runs out.
 */
#include "foundation/versionnumber.h"

#include <cctype>
#include <string_view>

namespace pim {

VersionNumber &VersionNumber::operator=(const VersionNumber &other)
{
    if (this != &other) set(other.text_.text());
    return *this;
}

void VersionNumber::set(const char *text)
{
    // A null text is stored as an empty version number.
    text_ = String(text ? text : "").withoutBlanks(maxLength);
}

namespace {

bool allDigits(std::string_view part)
{
    if (part.empty()) return false;
    for (char c : part)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Numeric components compare by value: without leading zeros the longer one is greater.
std::strong_ordering compareComponents(std::string_view a, std::string_view b)
{
    if (allDigits(a) && allDigits(b)) {
        // "007" and "7" both become "7". For "000" the search finds nothing, and min limits the
        // cut to the whole component, leaving it empty.
        a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
        b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
        if (a.size() != b.size()) return a.size() <=> b.size();
    }
    // Reached by numbers of equal length, where byte order is also numeric order, and by pairs
    // with a non-numeric component.
    return a.compare(b) <=> 0;
}

std::string_view nextComponent(std::string_view &rest)
{
    std::size_t dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    return part;
}

}  // namespace

std::strong_ordering operator<=>(const VersionNumber &a, const VersionNumber &b)
{
    std::string_view left = a.text_.view();
    std::string_view right = b.text_.view();
    while (!left.empty() && !right.empty()) {
        if (auto order = compareComponents(nextComponent(left), nextComponent(right)); order != 0) return order;
    }
    if (left.empty() != right.empty()) return left.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
    // Components can tie while the texts differ, as with "1.02" and "1.2" or "1" and "1.";
    // comparing the whole texts keeps the order equal only where operator== is true.
    return a.text_.view() <=> b.text_.view();
}

}  // namespace pim
