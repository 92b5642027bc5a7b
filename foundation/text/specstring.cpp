/*
 * Splits a text into fields at a separator character, passing over separators between paired
 * quotes, and replaces single fields. The separator positions are searched anew for each lookup;
 * only the field count is stored, set by the constructor with a text, the two setters and
 * countFields(). Changes made through the String base leave that count as it was, so a caller who
 * wants it to follow the text calls countFields() afterwards.
 */
#include "foundation/text/specstring.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pim {

SpecString::SpecString() = default;

SpecString::SpecString(const String &text, char separator, char quote)
    : String(text), separator_(separator), quote_(quote)
{
    countFields();
}

void SpecString::setSeparator(char c)
{
    separator_ = c;
    countFields();
}

void SpecString::setQuote(char c)
{
    quote_ = c;
    countFields();
}

void SpecString::countFields()
{
    // In "a|'b|c'|d" with ' as the quote, the separators at 1 and 7 count and the one at 4 does
    // not, which gives 3 fields. An empty text has 1.
    fieldCount_ = static_cast<int>(separatorPositions().size()) + 1;
}

// In one pass, by the rule of findSeparator: a separator counts unless it lies between the two
// quotes of a pair (the first and second quote, the third and fourth, ...); the last character
// always counts.
std::vector<int> SpecString::separatorPositions() const
{
    int size = static_cast<int>(length());
    const char *chars = text();
    std::vector<int> quotes;
    if (quote_ != noQuote)
        for (int i = 0; i < size; ++i)
            if (chars[i] == quote_) quotes.push_back(i);
    std::vector<int> separators;
    std::size_t pair = 0;  // the first pair that does not end before the character
    for (int i = 0; i < size; ++i) {
        if (!isSeparator(chars[i])) continue;
        while (pair + 1 < quotes.size() && quotes[pair + 1] <= i) pair += 2;
        bool inside = pair + 1 < quotes.size() && quotes[pair] <= i;
        if (!inside || i == size - 1) separators.push_back(i);
    }
    return separators;
}

std::vector<String> SpecString::fields() const
{
    // Starts with one empty String per field. When the text has too few separators, fieldBounds()
    // fails at index 0 and they all stay empty.
    std::vector<String> all(static_cast<std::size_t>(fieldCount_));
    std::vector<int> separators = separatorPositions();
    int before = 0, after = 0;
    for (int index = 0; index < fieldCount_ && fieldBounds(separators, index, before, after); ++index)
        all[std::size_t(index)] = String(text() + before + 1, after - before - 1);
    return all;
}

int SpecString::findRawSeparator(bool forward, int position) const
{
    int size = static_cast<int>(length());
    const char *chars = text();
    if (forward) {
        for (int i = position < 0 ? 0 : position; i < size; ++i)
            if (isSeparator(chars[i])) return i;
    } else {
        for (int i = position >= size ? size - 1 : position; i >= 0; --i)
            if (isSeparator(chars[i])) return i;
    }
    return -1;
}

int SpecString::findSeparator(bool forward, int position) const
{
    std::vector<int> quotes;
    if (quote_ != noQuote)
        for (int i = 0; i < static_cast<int>(length()); ++i)
            if (text()[i] == quote_) quotes.push_back(i);
    for (;;) {
        int hit = findRawSeparator(forward, position);
        if (quotes.empty() || hit < 0 || hit == static_cast<int>(length()) - 1) return hit;
        bool inside = false;
        for (std::size_t open = 0; open + 1 < quotes.size(); open += 2) {
            if (hit < quotes[open]) break;
            if (hit < quotes[open + 1]) {
                inside = true;
                break;
            }
        }
        if (!inside) return hit;
        // In "a|'b|c'|d" a forward search from 2 hits 4, between the quotes at 2 and 6, goes on
        // from 5 and returns 7.
        position = forward ? hit + 1 : hit - 1;
    }
}

bool SpecString::locateField(int index, int &before, int &after) const
{
    return fieldBounds(separatorPositions(), index, before, after);
}

bool SpecString::fieldBounds(const std::vector<int> &separators, int index, int &before, int &after) const
{
    if (static_cast<int>(separators.size()) < fieldCount_ - 1) return false;
    // The last field starts behind the last separator present, even when a replaced field brought
    // in extra ones. With "a|b" and 2 fields, setField(0, "x|y") gives "x|y|b": field(1) is still
    // "b", while field(0) now reads "x".
    if (index == fieldCount_ - 1) {
        before = separators.empty() ? -1 : separators.back();
        after = static_cast<int>(length());
    } else {
        before = index == 0 ? -1 : separators[std::size_t(index - 1)];
        after = separators[std::size_t(index)];
    }
    return true;
}

String SpecString::field(int index) const
{
    int before = 0, after = 0;
    if (index < 0 || index >= fieldCount_ || !locateField(index, before, after)) return String();
    return String(text() + before + 1, after - before - 1);
}

// strtol, unlike atol, is defined for numbers beyond the range: it gives the nearest end.
long SpecString::intField(int index) const
{
    // An empty field, or one that does not start with a number, gives 0.
    return std::strtol(field(index).text(), nullptr, 10);
}

int SpecString::setField(int index, const String &value)
{
    if (index < 0 || index >= fieldCount_) return -1;
    int before = 0, after = 0;
    while (!locateField(index, before, after)) String::operator+=(separator_);
    String old(*this);
    // Setting index 1 of "a|b|c" to "xy" finds before = 1 and after = 3, so "a|", "xy" and "|c"
    // are joined to "a|xy|c".
    String replaced = String(old.text(), before + 1) + value;
    if (after < static_cast<int>(old.length())) replaced += old.text() + after;
    // Assigns the text part only, so separator, quote and field count stay.
    String::operator=(replaced);
    return 0;
}

int SpecString::setField(int index, unsigned value)
{
    // With a 32-bit unsigned the longest number, 4294967295, takes ten digits and the terminating
    // zero.
    char number[16];
    std::snprintf(number, sizeof number, "%u", value);
    return setField(index, String(number));
}

}  // namespace pim
