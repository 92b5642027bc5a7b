/*
 * Checks the integer array whose block starts with its count, how copies are kept apart, and when
 * assignment replaces the block.
 */
#include "tclobj/objects/intarray.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

IntArray filled(int count, int first)
{
    IntArray array(count);
    for (int index = 0; index < count; ++index) array[index] = first + index;
    return array;
}

TEST(IntArray, CarriesItsCountInTheFirstElement)
{
    IntArray empty(0);
    // Even an empty array has a block, holding just the count 0.
    EXPECT_EQ(empty.data()[0], 0);
    IntArray three = filled(3, 7);
    EXPECT_EQ(three.data()[0], 3);
    // The values start one place after the count, so data()[3] is element 2, 7 + 2 = 9.
    EXPECT_EQ(three.data()[3], 9);
}

TEST(IntArray, CopiesAreIndependent)
{
    IntArray original = filled(2, 1);
    IntArray copy(original);
    copy[0] = 42;
    EXPECT_EQ(original[0], 1);
    EXPECT_EQ(copy.count(), 2);
}

TEST(IntArray, AssignmentOfAnotherSizeReplacesTheBlock)
{
    IntArray five = filled(5, 0);
    const IntArray three = filled(3, 10);
    five = three;
    EXPECT_EQ(five.count(), 3);
    // Element 2 of the assigned array, 10 + 2; the old value here was 2.
    EXPECT_EQ(five[2], 12);

    IntArray sameSize = filled(3, 0);
    const int *block = sameSize.data();
    sameSize = three;
    EXPECT_EQ(sameSize.data(), block);  // equal counts reuse the block
    EXPECT_EQ(sameSize[1], 11);
}

}  // namespace
}  // namespace pim
