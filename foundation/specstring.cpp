/*
 * Treats a string as fields divided by a separator character, where a separator between paired
 * quotes does not count. The other steps rest on findSeparator(): countFields() remembers the
 * number of fields it finds, locateField() turns a field index into the two positions around the
 * field, and field() and setField() cut or replace what lies between. The remembered count depends
 * on the separator and the quote, so changing either counts again.
 */
#include "foundation/specstring.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pim {

SpecString::SpecString() = default;

SpecString::SpecString(const String &text, char separator, char quote)
    : String(text), separator_(separator), quote_(quote) {
  countFields();
}

void SpecString::setSeparator(char c) {
  separator_ = c;
  countFields();
}

void SpecString::setQuote(char c) {
  quote_ = c;
  countFields();
}

void SpecString::countFields() {
  // There is one field more than separators, so an empty string has one empty field.
  int count = 1;
  for (int at = findSeparator(true, 0); at >= 0; at = findSeparator(true, at + 1))
    ++count;
  fieldCount_ = count;
}

int SpecString::findRawSeparator(bool forward, int position) const {
  int size = static_cast<int>(length());
  const char *chars = text();
  auto matches = [&](char c) { return c == separator_ || (separator_ == ' ' && c == '\t'); };
  if (forward) {
    for (int i = position < 0 ? 0 : position; i < size; ++i)
      if (matches(chars[i]))
        return i;
  } else {
    for (int i = position >= size ? size - 1 : position; i >= 0; --i)
      if (matches(chars[i]))
        return i;
  }
  return -1;
}

int SpecString::findSeparator(bool forward, int position) const {
  std::vector<int> quotes;
  if (quote_ != noQuote)
    for (int i = 0; i < static_cast<int>(length()); ++i)
      if (text()[i] == quote_)
        quotes.push_back(i);
  for (;;) {
    int hit = findRawSeparator(forward, position);
    // A separator in the last position has no closing quote after it, so it cannot lie inside a
    // pair and needs no check.
    if (quotes.empty() || hit < 0 || hit == static_cast<int>(length()) - 1)
      return hit;
    bool inside = false;
    // Quotes pair up from the left, and an unpaired last one opens nothing. With quotes at 2 and
    // 6, a hit at 4 is inside and one at 7 is outside.
    for (std::size_t open = 0; open + 1 < quotes.size(); open += 2) {
      if (hit < quotes[open])
        break;
      if (hit < quotes[open + 1]) {
        inside = true;
        break;
      }
    }
    if (!inside)
      return hit;
    position = forward ? hit + 1 : hit - 1;
  }
}

bool SpecString::locateField(int index, int &before, int &after) const {
  std::vector<int> separators;
  for (int at = findSeparator(true, 0); at >= 0 && static_cast<int>(separators.size()) < fieldCount_ - 1;
       at = findSeparator(true, at + 1))
    separators.push_back(at);
  // The text holds too few separators for the remembered count; setField() answers this by
  // appending one and trying again.
  if (static_cast<int>(separators.size()) < fieldCount_ - 1)
    return false;
  if (index == fieldCount_ - 1) {
    // The last field is sought from the back; with no separator at all, before becomes -1 and the
    // field starts at 0.
    before = findSeparator(false, static_cast<int>(length()) - 1);
    after = static_cast<int>(length());
  } else {
    before = index == 0 ? -1 : separators[index - 1];
    after = separators[index];
  }
  return true;
}

String SpecString::field(int index) const {
  int before = 0, after = 0;
  if (index < 0 || index >= fieldCount_ || !locateField(index, before, after))
    return String();
  // Both positions are those of the separators themselves: field 1 of "a:bc:d" lies between 1 and
  // 4 and is 2 characters long.
  return String(text() + before + 1, after - before - 1);
}

// strtol, unlike atol, is defined for numbers beyond the range: it gives the nearest end.
long SpecString::intField(int index) const { return std::strtol(field(index).text(), nullptr, 10); }

int SpecString::setField(int index, const String &value) {
  if (index < 0 || index >= fieldCount_)
    return -1;
  int before = 0, after = 0;
  while (!locateField(index, before, after))
    String::operator+=(separator_);
  String old(*this);
  // Both separators are kept: setting field 1 of "a:bc:d" to "x" joins "a:", "x" and ":d".
  String replaced = String(old.text(), before + 1) + value;
  if (after < static_cast<int>(old.length()))
    replaced += old.text() + after;
  String::operator=(replaced);
  return 0;
}

int SpecString::setField(int index, unsigned value) {
  char number[16];
  std::snprintf(number, sizeof number, "%u", value);
  return setField(index, String(number));
}

}  // namespace pim
