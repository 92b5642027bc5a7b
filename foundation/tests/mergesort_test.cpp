/*
 * Checks a stable merge sort that takes a base pointer, a count, an element size and a comparison
 * with a context. Results are held against std::stable_sort for several counts and element sizes,
 * including elements at a misaligned address. The context carries a call counter, through which
 * the last test sees when a range is recognised as already ordered.
 */
#include "foundation/containers/mergesort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace pim {
namespace {

struct Keyed {
    int key;
    int order;  // position before sorting, to see whether ties kept it
};

// Compares the key alone, so rows with equal keys are ties and their order field shows whether the
// sort was stable. A null context switches the counting off.
int byKey(const void *a, const void *b, void *context)
{
    if (context) ++*static_cast<int *>(context);
    int x = static_cast<const Keyed *>(a)->key;
    int y = static_cast<const Keyed *>(b)->key;
    // Comparing instead of subtracting avoids overflow for keys far apart; x > y supplies 1 or 0.
    return x < y ? -1 : x > y;
}

int compareInt(const void *a, const void *b, void *context)
{
    if (context) ++*static_cast<int *>(context);
    int x, y;  // copied out: the elements need not be aligned
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x < y ? -1 : x > y;
}

TEST(MergeSort, KeepsEqualElementsInOrderAtEverySize)
{
    std::mt19937 random(7);
    for (int count : {0, 1, 2, 3, 8, 9, 17, 100, 1000}) {
        std::vector<Keyed> rows(count);
        // Five possible keys give many ties in the larger counts, and i records the original
        // place.
        for (int i = 0; i < count; ++i) rows[i] = {static_cast<int>(random() % 5), i};
        std::vector<Keyed> expected = rows;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
        EXPECT_EQ(mergeSort(rows.data(), rows.size(), sizeof(Keyed), byKey, nullptr), 0);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(rows[i].key, expected[i].key) << "count " << count << " at " << i;
            EXPECT_EQ(rows[i].order, expected[i].order) << "count " << count << " at " << i;
        }
    }
}

// 4- and 8-byte elements move as words, others byte-wise; each must sort the same way.
template <std::size_t Size> void sortsElementsOf()
{
    struct Element {
        unsigned char bytes[Size];
    };
    // The element size is the seed, so each size gets its own repeatable data.
    std::mt19937 random(Size);
    // An odd count, so the range cannot be split into equal halves.
    std::vector<Element> data(257);
    for (auto &e : data)
        for (auto &b : e.bytes) b = static_cast<unsigned char>(random());
    // Elements that tie here are identical in every byte, so this test checks the order but says
    // nothing about stability.
    auto bytewise = [](const void *a, const void *b, void *) { return std::memcmp(a, b, Size); };
    std::vector<Element> expected = data;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Element &a, const Element &b) { return std::memcmp(a.bytes, b.bytes, Size) < 0; });
    mergeSort(data.data(), data.size(), Size, bytewise, nullptr);
    EXPECT_EQ(std::memcmp(data.data(), expected.data(), data.size() * Size), 0) << Size;
}

TEST(MergeSort, SortsWordSizedAndOddSizedElements)
{
    sortsElementsOf<4>();
    sortsElementsOf<8>();
    sortsElementsOf<20>();
    sortsElementsOf<3>();
}

TEST(MergeSort, MisalignedWordSizedElementsSortByteWise)
{
    alignas(8) unsigned char storage[1 + 5 * 4];
    // The storage is aligned to 8, so one byte further on is certainly misaligned for a 4-byte
    // word. The values go in and out by memcpy for the same reason.
    unsigned char *base = storage + 1;
    const std::uint32_t values[] = {5, 1, 4, 2, 3};
    std::memcpy(base, values, sizeof values);
    mergeSort(base, 5, 4, compareInt, nullptr);
    std::uint32_t sorted[5];
    std::memcpy(sorted, base, sizeof sorted);
    EXPECT_EQ(std::vector<std::uint32_t>(sorted, sorted + 5), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

int comparisonsForSorted(int count)
{
    std::vector<int> data(count);
    for (int i = 0; i < count; ++i) data[i] = i;
    int calls = 0;
    mergeSort(data.data(), data.size(), sizeof(int), compareInt, &calls);
    return calls;
}

// In ordered input each of the four left elements is compared with the first right one before the
// left half runs out, hence the 4 for eight elements. For nine, comparing the last of the left
// half with the first of the right settles the merge.
TEST(MergeSort, OrderedRangesAboveEightNeedOneComparisonToSettle)
{
    // Eight elements are merged as usual: each half of four takes four comparisons more.
    EXPECT_EQ(comparisonsForSorted(8), 2 * comparisonsForSorted(4) + 4);
    // Nine are settled by one comparison once the halves of five and four are sorted.
    EXPECT_EQ(comparisonsForSorted(9), comparisonsForSorted(5) + comparisonsForSorted(4) + 1);
    EXPECT_EQ(comparisonsForSorted(1), 0);
}

}  // namespace
}  // namespace pim
