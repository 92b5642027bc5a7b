/*
 * Cuts a reference's span out of a text and derives the name from it by dropping white space: of()
 * checks the bounds, then passes the cut to withoutWhiteSpace. A span that does not fit yields a
 * default ItemRefName.
 */
#include "diagram/image/itemrefname.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace pim {

ItemRefName ItemRefName::of(const String &text, int begin, int length)
{
    const std::int64_t size = text.length();
    const std::int64_t from = begin == -1 ? 0 : begin;
    const std::int64_t count = length == -1 ? size - from : length;
    // In a text of 10, begin 4 with length -1 covers 6; begin 4 with length 7 is refused, as 7 >
    // 6. The 64-bit values keep the subtraction from overflowing.
    if (from < 0 || from >= size || count < 0 || count > size - from) return {};
    String spaced(text.text() + from, static_cast<int>(count));
    String name = withoutWhiteSpace(spaced);
    return {spaced, name};
}

bool ItemRefName::isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

String ItemRefName::withoutWhiteSpace(const String &text)
{
    const std::string_view all = text.view();
    if (std::none_of(all.begin(), all.end(), isWhiteSpace)) return text;
    std::string kept;
    kept.reserve(all.size());
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [](char c) { return !isWhiteSpace(c); });
    return String(std::string_view(kept));
}

void ItemRefName::countWhiteSpace(const String &text, int &leading, int &trailing)
{
    const std::string_view all = text.view();
    const auto first = std::find_if_not(all.begin(), all.end(), isWhiteSpace);
    leading = static_cast<int>(first - all.begin());
    trailing = 0;
    // Without this return, three blanks would count as 3 leading and 3 trailing.
    if (first == all.end()) return;
    trailing = static_cast<int>(std::find_if_not(all.rbegin(), all.rend(), isWhiteSpace) - all.rbegin());
}

}  // namespace pim
