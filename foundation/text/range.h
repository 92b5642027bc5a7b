#pragma once

#include <iosfwd>

namespace pim {

// A slice of a text: where it starts and how many characters it spans. Kept as plain ints so
// that a slice computed from a difference (and therefore possibly negative) can be formed and
// then rejected where it is used.
struct Range {
    int start = 0;
    int length = 0;

    constexpr Range() = default;
    constexpr Range(int start, int length) : start(start), length(length) {}

    constexpr int end() const { return start + length; }

    friend constexpr bool operator==(const Range &, const Range &) = default;
};

// Writes "start:length", the form used in diagnostics.
std::ostream &operator<<(std::ostream &os, const Range &range);

}  // namespace pim
