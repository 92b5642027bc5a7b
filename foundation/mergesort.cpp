#include "foundation/mergesort.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace pim {

namespace {

// Elements of a size known at compile time move as one word; Size 0 means the size is only
// known at run time and elements are copied byte-wise.
template <std::size_t Size>
class Sorter {
public:
  Sorter(std::size_t size, MergeSortCompare compare, void *context, char *work)
      : size_(Size ? Size : size), compare_(compare), context_(context), work_(work) {}

  void sort(char *base, std::size_t count) {
    std::size_t firstCount = (count + 1) / 2;
    std::size_t secondCount = count - firstCount;
    char *second = base + firstCount * size_;
    if (firstCount > 1)
      sort(base, firstCount);
    if (secondCount > 1)
      sort(second, secondCount);
    // Ordered input is common (rows already sorted by an earlier key): one comparison then
    // settles a larger range without merging.
    if (count > 8 && compare_(second, second - size_, context_) >= 0)
      return;
    merge(base, second, base + count * size_);
  }

private:
  void move(char *to, const char *from) const {
    if constexpr (Size != 0)
      std::memcpy(to, from, Size);
    else
      std::memcpy(to, from, size_);
  }

  // Ties take the first half's element, which keeps the sort stable. Once the first half is
  // used up, the rest of the second half is already where it belongs.
  void merge(char *first, char *second, char *end) {
    char *out = work_;
    char *a = first;
    char *b = second;
    while (a < second) {
      if (b == end || compare_(a, b, context_) <= 0) {
        move(out, a);
        a += size_;
      } else {
        move(out, b);
        b += size_;
      }
      out += size_;
    }
    std::memcpy(first, work_, static_cast<std::size_t>(out - work_));
  }

  std::size_t size_;
  MergeSortCompare compare_;
  void *context_;
  char *work_;
};

template <std::size_t Size>
void sortWith(char *base, std::size_t count, std::size_t size, MergeSortCompare compare,
              void *context, char *work) {
  Sorter<Size>(size, compare, context, work).sort(base, count);
}

bool alignedTo(const void *p, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

}  // namespace

int mergeSort(void *base, std::size_t count, std::size_t size, MergeSortCompare compare,
              void *context) {
  if (count < 2 || size == 0 || count > SIZE_MAX / size)
    return 0;
  // Each call owns its work area, so a comparison may itself sort.
  std::unique_ptr<char[]> work(new (std::nothrow) char[count * size]);
  if (!work)
    return 0;
  char *array = static_cast<char *>(base);
  if (size == 4 && alignedTo(base, 4))
    sortWith<4>(array, count, size, compare, context, work.get());
  else if (size == 8 && alignedTo(base, 8))
    sortWith<8>(array, count, size, compare, context, work.get());
  else
    sortWith<0>(array, count, size, compare, context, work.get());
  return 0;
}

}  // namespace pim
