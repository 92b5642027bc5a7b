#include "foundation/mergesort.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace pim {

namespace {

// Elements of a size known at compile time move as one or a few words; Size 0 means the size is
// only known at run time and elements are copied byte-wise.
//
// Whatever the shortcuts below, the comparisons are the ones the plain top-down merge sort
// makes, in the same order and between elements of the same values, so a comparison that
// counts or has effects sees the same calls.
template <std::size_t Size>
class Sorter {
public:
  Sorter(std::size_t size, MergeSortCompare compare, void *context, char *work)
      : runtimeSize_(size), compare_(compare), context_(context), work_(work) {}

  void sort(char *base, std::size_t count) {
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
    if (firstCount > 1)
      sort(base, firstCount);
    if (secondCount > 1)
      sort(second, secondCount);
    // Ordered input is common (rows already sorted by an earlier key): one comparison then
    // settles a larger range without merging.
    if (count > 8 && compare(second, second - size()) >= 0)
      return;
    merge(base, second, base + count * size());
  }

private:
  std::size_t size() const {
    if constexpr (Size != 0)
      return Size;
    else
      return runtimeSize_;
  }
  int compare(const char *a, const char *b) const { return compare_(a, b, context_); }
  void move(char *to, const char *from) const { std::memcpy(to, from, size()); }
  void swap(char *a, char *b) const {
    alignas(8) char held[Size != 0 ? Size : 1];
    char *spare = Size != 0 ? held : work_;
    move(spare, a);
    move(a, b);
    move(b, spare);
  }

  // The merge of two single elements: one comparison, ties keep the order.
  void sortPair(char *base) const {
    if (compare(base, base + size()) > 0)
      swap(base, base + size());
  }

  // The pair first, then its merge with the third element.
  void sortTriple(char *base) const {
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
  void merge(char *first, char *second, char *end) const {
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
  MergeSortCompare compare_;
  void *context_;
  char *work_;
};

template <std::size_t Size>
void sortWith(char *base, std::size_t count, std::size_t size, MergeSortCompare compare,
              void *context, char *work) {
  Sorter<Size>(size, compare, context, work).sort(base, count);
}

using SortFunction = void (*)(char *, std::size_t, std::size_t, MergeSortCompare, void *, char *);

// Words, pointers and the small records that rows of a few fields make move as whole words.
struct Variant {
  std::size_t size;
  std::size_t alignment;
  SortFunction sort;
};
constexpr Variant variants[] = {{4, 4, sortWith<4>},   {8, 8, sortWith<8>},   {12, 4, sortWith<12>},
                                {16, 8, sortWith<16>}, {20, 4, sortWith<20>}, {24, 8, sortWith<24>},
                                {32, 8, sortWith<32>}};

bool alignedTo(const void *p, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

}  // namespace

int mergeSort(void *base, std::size_t count, std::size_t size, MergeSortCompare compare,
              void *context) {
  if (count < 2 || size == 0 || count > SIZE_MAX / size)
    return 0;
  // Each call owns its work area, so a comparison may itself sort. The first half of the
  // array is the most it ever holds.
  std::unique_ptr<char[]> work(new (std::nothrow) char[(count + 1) / 2 * size]);
  if (!work)
    return 0;
  char *array = static_cast<char *>(base);
  for (const Variant &variant : variants) {
    if (size == variant.size && alignedTo(base, variant.alignment)) {
      variant.sort(array, count, size, compare, context, work.get());
      return 0;
    }
  }
  sortWith<0>(array, count, size, compare, context, work.get());
  return 0;
}

}  // namespace pim
