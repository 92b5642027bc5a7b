#pragma once

#include <cstddef>

namespace pim {

// Orders two elements: negative, 0 or positive, like strcmp.
using MergeSortCompare = int (*)(const void *a, const void *b, void *context);

// A stable sort in place of `count` elements of `size` bytes: equal elements keep their
// order. Always returns 0; when no work area can be had the array is left as it is. Callers
// that can pass a lambda use mergeSortBy (foundation/containers/mergesortby.h), which inlines it.
int mergeSort(void *base, std::size_t count, std::size_t size, MergeSortCompare compare, void *context);

}  // namespace pim
