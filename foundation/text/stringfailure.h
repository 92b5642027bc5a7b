#pragma once

// The fatal ends of the string classes, kept apart so that the string code does not depend on
// the message classes, which are themselves built from strings.

namespace pim {

class String;
struct Range;

namespace stringfailure {

// 10000 and 11001: a text block could not be allocated.
[[noreturn]] void outOfMemory();
// 11002: an index beyond the end of the string.
[[noreturn]] void indexError(unsigned index, const String &s);
// 11003 (a slice outside its string) or 11004 (a slice of negative length).
[[noreturn]] void rangeError(int number, const Range &range);

}  // namespace stringfailure
}  // namespace pim
