#pragma once

// The merge sort behind mergeSort, for any comparison: a caller that passes a lambda has it
// inlined into the merge loop instead of calling through a pointer for every comparison.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace pim {

namespace mergesortdetail {

// Elements of a size known at compile time move as one or a few words; Size 0 means the size is
// only known at run time and elements are copied byte-wise.
//
// Whatever the shortcuts below, the comparisons are the ones the plain top-down merge sort
// makes, in the same order and between elements of the same values, so a comparison that
// counts or has effects sees the same calls.
template <std::size_t Size, class Compare> class Sorter {
public:
    Sorter(std::size_t size, const Compare &compare, char *work) : runtimeSize_(size), compare_(compare), work_(work) {}

    void sort(char *base, std::size_t count)
    {
        if (count == 2) {
            sortPair(base);
            return;
        }
        if (count == 3) {
            sortTriple(base);
            return;
        }
        const std::size_t firstCount = (count + 1) / 2;
        const std::size_t secondCount = count - firstCount;
        char *second = base + firstCount * size();
        if (firstCount > 1) sort(base, firstCount);
        if (secondCount > 1) sort(second, secondCount);
        // Ordered input is common (rows already sorted by an earlier key): one comparison then
        // settles a larger range without merging.
        if (count > 8 && compare(second, second - size()) >= 0) return;
        merge(base, second, base + count * size());
    }

private:
    std::size_t size() const
    {
        if constexpr (Size != 0)
            return Size;
        else
            return runtimeSize_;
    }
    int compare(const char *a, const char *b) const { return compare_(a, b); }
    void move(char *to, const char *from) const { std::memcpy(to, from, size()); }
    void swap(char *a, char *b) const
    {
        alignas(8) char held[Size != 0 ? Size : 1];
        char *spare = Size != 0 ? held : work_;
        move(spare, a);
        move(a, b);
        move(b, spare);
    }

    // The merge of two single elements: one comparison, ties keep the order.
    void sortPair(char *base) const
    {
        if (compare(base, base + size()) > 0) swap(base, base + size());
    }

    // The pair first, then its merge with the third element.
    void sortTriple(char *base) const
    {
        char *a = base, *b = base + size(), *c = base + 2 * size();
        sortPair(a);
        if (compare(a, c) > 0) {  // c comes first, then the pair
            move(work_, c);
            std::memmove(b, a, 2 * size());
            move(a, work_);
        } else if (compare(b, c) > 0) {
            swap(b, c);
        }
    }

    // The first half moves to the work area and is merged back with the second half, which stays
    // where it is. Ties take the first half's element, which keeps the sort stable. Once the
    // first half is used up, the rest of the second half is already where it belongs; once the
    // second half is used up, the rest of the first half follows in one copy.
    void merge(char *first, char *second, char *end) const
    {
        const std::size_t firstBytes = static_cast<std::size_t>(second - first);
        std::memcpy(work_, first, firstBytes);
        const char *a = work_;
        const char *const aEnd = work_ + firstBytes;
        const char *b = second;
        char *out = first;
        while (a < aEnd) {
            if (b == end) {
                std::memcpy(out, a, static_cast<std::size_t>(aEnd - a));
                return;
            }
            // Chosen without a branch: on unordered input the outcome of a comparison cannot be
            // predicted, and a mispredicted jump costs more than the comparison.
            const bool takeSecond = compare(a, b) > 0;
            move(out, takeSecond ? b : a);
            a += takeSecond ? 0 : size();
            b += takeSecond ? size() : 0;
            out += size();
        }
    }

    std::size_t runtimeSize_;
    const Compare &compare_;
    char *work_;
};

inline bool alignedTo(const void *p, std::size_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

template <std::size_t Size, class Compare> bool sortIfSized(char *base, std::size_t count, std::size_t size,
                                                            std::size_t alignment, const Compare &compare, char *work)
{
    if (size != Size || !alignedTo(base, alignment)) return false;
    Sorter<Size, Compare>(size, compare, work).sort(base, count);
    return true;
}

}  // namespace mergesortdetail

// A stable sort in place of `count` elements of `size` bytes, ordered by compare(a, b) (negative,
// 0 or positive, like strcmp, given pointers to two elements): equal elements keep their order.
// Always returns 0; when no work area can be had the array is left as it is.
template <class Compare> int mergeSortBy(void *base, std::size_t count, std::size_t size, const Compare &compare)
{
    using namespace mergesortdetail;
    if (count < 2 || size == 0 || count > SIZE_MAX / size) return 0;
    // Each call owns its work area, so a comparison may itself sort. The first half of the
    // array is the most it ever holds.
    std::unique_ptr<char[]> work(new (std::nothrow) char[(count + 1) / 2 * size]);
    if (!work) return 0;
    char *array = static_cast<char *>(base);
    char *area = work.get();
    // Words, pointers and the small records that rows of a few fields make move as whole words.
    if (sortIfSized<4>(array, count, size, 4, compare, area) || sortIfSized<8>(array, count, size, 8, compare, area) ||
        sortIfSized<12>(array, count, size, 4, compare, area) ||
        sortIfSized<16>(array, count, size, 8, compare, area) ||
        sortIfSized<20>(array, count, size, 4, compare, area) ||
        sortIfSized<24>(array, count, size, 8, compare, area) || sortIfSized<32>(array, count, size, 8, compare, area))
        return 0;
    Sorter<0, Compare>(size, compare, area).sort(array, count);
    return 0;
}

}  // namespace pim
