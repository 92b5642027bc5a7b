/*
 * Checks the growth rule of the character buffer and that its text survives the move from the
 * object's own storage to the heap.
 */
#include "tclobj/reports/charbuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

TEST(CharBufferTest, GrowsByDoublingBlocksLessSixteen)
{
    EXPECT_EQ(CharBuffer::grownCapacity(496, 1), 1008u);
    EXPECT_EQ(CharBuffer::grownCapacity(1008, 1), 2032u);
    // 2032 + 2048 is 4080, an exact fit; one character more needs the next block, 8192 - 16 =
    // 8176.
    EXPECT_EQ(CharBuffer::grownCapacity(2032, 2048), 4080u);
    EXPECT_EQ(CharBuffer::grownCapacity(2032, 2049), 8176u);
    EXPECT_EQ(CharBuffer::grownCapacity(496, 3000), 4080u);
}

TEST(CharBufferTest, KeepsTheTextWhenItMovesToTheHeapAndGrowsThere)
{
    CharBuffer buffer;
    std::string expected;
    // The pieces add up to 2890 characters, past 1008 and 2032, so the heap block has to grow too.
    for (int round = 0; round < 300; ++round) {
        std::string piece = "piece " + std::to_string(round) + ";";
        buffer.append(piece.data(), piece.size());
        expected += piece;
    }
    ASSERT_GT(buffer.capacity(), CharBuffer::inlineSize);
    EXPECT_EQ(std::string(buffer.start(), buffer.size()), expected);
}

TEST(CharBufferTest, StaysInsideTheObjectWhileTheTextFits)
{
    CharBuffer buffer;
    std::string text(CharBuffer::inlineSize, 'x');
    buffer.append(text.data(), text.size());
    // A full buffer has not moved yet: no room is set aside for a terminating zero.
    EXPECT_EQ(buffer.capacity(), CharBuffer::inlineSize);
    buffer.append('y');
    EXPECT_EQ(buffer.capacity(), 1008u);
    EXPECT_EQ(std::string(buffer.start(), buffer.size()), text + "y");
}

}  // namespace
}  // namespace pim
