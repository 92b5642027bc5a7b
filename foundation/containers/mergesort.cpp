/*
 * Adapts a function pointer and its context to mergeSortBy through a lambda, so both entry points
 * share one algorithm.
 */
#include "foundation/containers/mergesort.h"

#include "foundation/containers/mergesortby.h"

namespace pim {

int mergeSort(void *base, std::size_t count, std::size_t size, MergeSortCompare compare, void *context)
{
    return mergeSortBy(base, count, size,
                       [compare, context](const void *a, const void *b) { return compare(a, b, context); });
}

}  // namespace pim
