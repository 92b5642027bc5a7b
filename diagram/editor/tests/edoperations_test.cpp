// The operations set read from and written as words.

#include "diagram/editor/edoperations.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// Words are matched from the front of what is left, the longest one first: "copyToClipboard cut"
// gives 0x8000 and 0x4000, together 0xC000, where taking "copy" first would leave an unreadable
// rest. A text with any unreadable part answers -1, not the bits found so far.
TEST(EdOperationsTest, WordsReadAsTheirBits)
{
    const struct {
        const char *text;
        int bits;
    } cases[] = {
        {"", 0},
        {"  undo  move", 0x3},
        {"copyToClipboard cut", 0xC000},
        {"copy", 0x4},
        {"pasteFromClipboard", 0x10000},
        {"Undo", -1},
        {"undo,", -1},
        {"copymove", 0x6},  // a word needs no blank after it
        {"moves", -1},  // "move", then nothing begins with "s"
        {"undo move ", 0x3},  // trailing white space, as the words are written
        {"\tdelete\r\nreplace\v\fcenter", 0x38},
        {"save read change edit item open check diagram", 0x3FC0},
        {"copyToClip", -1},  // "copy", then nothing begins with "ToClip"
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseOperations(String(c.text)), c.bits);
        // The constructor must agree with the function, down to holding -1 for a bad text.
        EXPECT_EQ(EdOperations(String(c.text)).bits(), c.bits);
    }
}

TEST(EdOperationsTest, ReadingStopsAtAZeroByte)
{
    // The length is given because a view made from the bare literal would end at the zero byte and
    // never offer the rest to the reader.
    EXPECT_EQ(parseOperations(std::string_view("undo\0garbage", 12)), 0x1);
}

TEST(EdOperationsTest, SetsWriteTheirWordsEachFollowedByABlank)
{
    // Words come in the order of their bits: 0x2001 is bit 0, undo, and bit 13, diagram.
    EXPECT_EQ(std::string(operationsToWords(EdOperations(0x2001)).view()), "undo diagram ");
    EXPECT_EQ(std::string(operationsToWords(EdOperations(0)).view()), "");
    EXPECT_EQ(std::string(String(EdOperations(0x8)).view()), "delete ");
    const std::string all(operationsToWords(EdOperations(-1)).view());
    EXPECT_EQ(all, "undo move copy delete replace center save read change edit item open check diagram cut "
                   "copyToClipboard pasteFromClipboard ");
}

TEST(EdOperationsTest, EveryBitAndTheirUnionReadBackAsWritten)
{
    int every = 0;
    for (int bit = 0; bit < EdOperations::wordCount; ++bit) {
        SCOPED_TRACE(bit);
        every |= 1 << bit;
        EXPECT_EQ(parseOperations(operationsToWords(EdOperations(1 << bit))), 1 << bit);
    }
    // An invalid set, -1, does not survive this trip: it is written as all the words and read back
    // as a valid full set.
    EXPECT_EQ(parseOperations(operationsToWords(EdOperations(every))), every);
    EXPECT_EQ(parseOperations(operationsToWords(EdOperations(-1))), every);  // bits above 16 are not written
}

TEST(EdOperationsTest, TheSetAnswersItsBits)
{
    EdOperations set(0x6);
    set |= 0x1;
    EXPECT_EQ(set.bits(), 0x7);
    // Asking with & leaves the set at 0x7. Had it become 0x5, the next step would give 0x1 instead
    // of 0x3.
    EXPECT_EQ(set & 0x5, 0x5);
    set &= 0x3;
    EXPECT_EQ(set.bits(), 0x3);
    EXPECT_EQ(set.commonBits(EdOperations(0x12)), 0x2);
    EXPECT_FALSE(set.isInvalid());
    EXPECT_TRUE(EdOperations(String("nonsense")).isInvalid());
}

}  // namespace
}  // namespace pim
