#pragma once

// Asking the memory for bytes that a walk will read a little later, for walks over objects that
// lie scattered over the heap: each object's first touch would otherwise wait for memory in
// turn. A prefetch is only a hint and never a load: a pointer that is null or stale by then is
// harmless, and nothing is read through it.
//
//     for (std::size_t i = 0; i < objects.size(); ++i) {
//         if (i + ahead < objects.size()) prefetchObject(objects[i + ahead]);
//         objects[i]->work();
//     }

#include <cstddef>
#include <cstdint>

namespace pim {

constexpr std::size_t cacheLineSize = 64;

// Every cache line that holds one of the bytes.
inline void prefetchBytes(const void *start, std::size_t count)
{
    if (!start || count == 0) return;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) & ~(cacheLineSize - 1);
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(start) + count - 1) & ~(cacheLineSize - 1);
    for (std::uintptr_t line = first; line <= last; line += cacheLineSize)
        __builtin_prefetch(reinterpret_cast<const void *>(line));
}

// The object's bytes as its static type lays them out.
template <class T> void prefetchObject(const T *object)
{
    prefetchBytes(object, sizeof(T));
}

}  // namespace pim
