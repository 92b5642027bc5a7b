/*
 * Checks the bit set's search, algebra, resizing and printed form, then the scrambler's round trip
 * and its error reports. The last test works on process-wide state, the current exception handler
 * and environment, so it clears the messages it provokes and puts the original key back.
 */
#include "foundation/containers/bitset.h"
#include "foundation/configuration/environ.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/text/scrambler.h"
#include "foundation/text/string.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace pim;

namespace {

// The printed form lists the numbers of the set bits, each followed by a blank, and ends with a
// newline, so one text comparison covers the whole set.
std::string printed(const BitSet &set)
{
    std::ostringstream out;
    out << set;
    return out.str();
}

TEST(BitSet, FirstClearStaysWithinTheSet)
{
    BitSet ten(10);
    EXPECT_EQ(ten.bytes(), 2);
    EXPECT_EQ(ten.firstClear(), 0);
    ten.set({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(ten.firstClear(), 9);
    ten.set(9);
    EXPECT_EQ(ten.firstClear(), -1);  // bits 10 to 15 are not part of the set

    // Here the bits fill both bytes exactly. Clearing bit 5 must move the answer back from 12 to
    // 5, so the search has to take the lowest clear bit and not go on from the last answer.
    BitSet sixteen(16);
    sixteen.set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(sixteen.firstClear(), 12);
    sixteen.clear(5);
    EXPECT_EQ(sixteen.firstClear(), 5);
    sixteen.set({5, 12, 13, 14, 15});
    EXPECT_EQ(sixteen.firstClear(), -1);
}

TEST(BitSet, SetAlgebra)
{
    BitSet a(20), b(20);
    a.set({1, 3, 5, 19});
    b.set({3, 4, 19});
    EXPECT_EQ(printed(a | b), "1 3 4 5 19 \n");
    EXPECT_EQ(printed(a & b), "3 19 \n");
    EXPECT_EQ(printed(a ^ b), "1 4 5 \n");
    EXPECT_EQ(printed(a - b), "1 5 \n");
    // A set contains itself and the empty set; a does not contain b because it lacks bit 4.
    EXPECT_TRUE(a.contains(a));
    EXPECT_TRUE(a.contains(BitSet(20)));
    EXPECT_FALSE(a.contains(b));
    EXPECT_TRUE((a | b).contains(b));
    EXPECT_TRUE((a - a).isEmpty());
    EXPECT_FALSE(a == b);
    BitSet copy(a);
    EXPECT_TRUE(copy == a);
    // Self-assignment must leave the contents intact.
    copy = copy;
    EXPECT_TRUE(copy == a);
    copy.clearAll();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_FALSE(a.isEmpty());
    // A number beyond the set's 20 bits reads as clear instead of failing.
    EXPECT_FALSE(a.test(100));
}

TEST(BitSet, FromCharactersAndResize)
{
    // A set made from characters has a bit for each of the 256 byte values, and 'a' and 'b' are 97
    // and 98.
    BitSet chars(String("ab"));
    EXPECT_EQ(chars.bits(), 256u);
    EXPECT_EQ(printed(chars), "97 98 \n");

    BitSet grown(10);
    grown.set({2, 9});
    grown.resize(40);
    // 40 bits take 5 bytes, and growing keeps the bits already set.
    EXPECT_EQ(grown.bytes(), 5);
    EXPECT_EQ(printed(grown), "2 9 \n");
    grown.set(39);
    // Shrinking to 8 bits drops 9 and 39 and leaves 2.
    grown.resize(8);
    EXPECT_EQ(printed(grown), "2 \n");
}

TEST(BitSetDeathTest, SetsOfDifferentSizesDoNotCombine)
{
    BitSet a(8), b(16);
    EXPECT_DEATH(a |= b, "different sizes");
}

TEST(Scrambler, RoundTripsWithAChangingOffset)
{
    // The samples cover a lone blank, punctuation from both ends of the printable range, a longer
    // text and control characters.
    const char *texts[] = {"secret", " ", "~}|{ !\"#", "a much longer password with blanks 0123456789",
                           "tab\tand\nline"};
    for (const char *text : texts) {
        String scrambled = scramble(String(text));
        EXPECT_FALSE(scrambled.isEmpty());
        EXPECT_EQ(std::string(scrambled.text()).find(text), std::string::npos);
        for (char c : std::string(scrambled.text()))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
        EXPECT_STREQ(unscramble(scrambled).text(), text);
    }
    // The offset moves on with every call; whatever it is, the text comes back.
    for (int i = 0; i < 60; ++i) EXPECT_STREQ(unscramble(scramble(String("same"))).text(), "same");
    EXPECT_TRUE(scramble(String()).isEmpty());
    EXPECT_TRUE(unscramble(String()).isEmpty());
}

TEST(Scrambler, RejectsTextsItDidNotMakeAndUnusableKeys)
{
    // Messages left by earlier tests would spoil the count of one expected below.
    ExceptionHandler::current()->clear();
    EXPECT_TRUE(unscramble(String("!nonsense")).isEmpty());
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(ExceptionHandler::current()->at(0).number(), 10302);
    ExceptionHandler::current()->clear();

    Q5Environment *config = Q5Environment::current();
    String key = config->find("Q5_scramble_number")->value();
    String scrambled = scramble(String("pw"));
    // A key that is not a number makes scramble() return an empty text and report 10301.
    config->set("Q5_scramble_number", "12x", Q5Var::PW);
    EXPECT_TRUE(scramble(String("pw")).isEmpty());
    EXPECT_EQ(ExceptionHandler::current()->at(0).number(), 10301);
    ExceptionHandler::current()->clear();
    // Another key gives another text.
    config->set("Q5_scramble_number", "111111111", Q5Var::PW);
    // The text was scrambled under the original key, so it comes back only once that key is
    // restored.
    EXPECT_STRNE(unscramble(scrambled).text(), "pw");
    config->set("Q5_scramble_number", key, Q5Var::RW);
    EXPECT_STREQ(unscramble(scrambled).text(), "pw");
    Environ::unset("Q5_SCRAMBLE_NUMBER");
}

}  // namespace
