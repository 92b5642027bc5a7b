#pragma once

#include <cstdint>

namespace pim {

// The fewest bytes one value of a type takes on the wire, which bounds the count of a sequence
// of them that the bytes left can hold: one XDR unit unless the type says more.
template <class T> struct WireSize {
    static constexpr std::uint32_t smallest = 4;
};

}  // namespace pim
