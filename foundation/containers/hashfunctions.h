#pragma once

#include <concepts>
#include <cstdint>

namespace pim {

class String;

// The standard hash functions given to dictionaries and sets.

// An integer key is its own hash.
template <std::integral I> std::uint32_t hashInteger(const I &key)
{
    return static_cast<std::uint32_t>(key);
}

// Objects are at least 4-byte aligned, so the low two bits of an address carry no information.
inline std::uint32_t hashAddress(const void *address)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address) / 4);
}

template <class T> std::uint32_t hashPointer(T *const &key)
{
    return hashAddress(key);
}

// StringBuffer::hash of the text.
std::uint32_t hashString(const String &key);
// The same of a lower-cased copy, for keys that compare without regard to case.
std::uint32_t hashStringNoCase(const String &key);

}  // namespace pim
