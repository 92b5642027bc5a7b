// Compiling label syntax specifications and checking words against them.
#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// Runs tables of specifications, character sets and words through LabSyntaxChecker, which compiles
// a text such as "3:[a-z][a-z0-9]" into a length, a set for the first character and a set for the
// rest. The first tests look at what compiling yields, the next at the two sets, and the last at
// the verdicts on words and single characters, 0 for accepted and -1 for refused. The table-driven
// tests build a new checker for each row, so rows share no state. The limit given to the checkers
// is one more than the longest word it admits: 80 allows 79 characters.
constexpr int limit = 80;
constexpr char noSeparators[] = "";

// maxLength is the bound that applies under the limit, declaredLength the number read from the
// specification. "100:[][]" gives 79 and 100 because 80 - 1 caps only the first, "32:" gives 32
// for both, and a declared 0 gives 79 and 0. A refused specification reports 0 and -1.
struct Compiled {
    const char *specification;
    bool valid;
    int maxLength;
    int declaredLength;
};

const Compiled compilations[] = {
    {"0:[][]", true, 79, 0},
    {"3:[a-z][a-z0-9]", true, 3, 3},
    {"32:[A-Za-z_][A-Za-z0-9_]", true, 32, 32},
    {"100:[][]", true, 79, 100},
    {" +12:[a][b]", true, 12, 12},
    {"x:[][]", true, 79, 0},  // no digits read as 0
    {"-0:[][]", true, 79, 0},
    {"9999999999999999999:[][]", true, 79, 80},  // beyond an int: the limit
    {"1234567890123456789:[][]", true, 79, 80},  // 19 characters before the colon
    {"12345678901234567890:[][]", false, 0, -1},  // 20: the colon lies too far
    {"[a-z][a-z]", false, 0, -1},  // no colon
    {"3:[a-z]", false, 0, -1},  // one set only
    {"3:[a][b]x", false, 0, -1},  // text after the second set
    {"3:[a][b", false, 0, -1},  // a set not closed
    {"0:[a-", false, 0, -1},
    {"0:[][a\\", false, 0, -1},  // the text ends after a backslash
    {"0:[\\]", false, 0, -1},  // an escaped "]" closes nothing
    {"-5:[][]", false, 0, -1},
    {"", false, 0, -1},
    {"0:", false, 0, -1},
};

TEST(LabSyntaxChecker, CompilesLengthsAndRefusesInvalidSpecifications)
{
    for (const Compiled &expected : compilations) {
        LabSyntaxChecker checker(expected.specification, limit, ",/");
        SCOPED_TRACE(expected.specification);
        EXPECT_EQ(checker.isValid(), expected.valid);
        EXPECT_EQ(checker.maxLength(), expected.maxLength);
        EXPECT_EQ(checker.declaredLength(), expected.declaredLength);
        // A refused specification must leave no usable sets behind. The word is checked without
        // the limit, so the refusal cannot come from the 80.
        if (!expected.valid) {
            EXPECT_TRUE(checker.firstChars().isEmpty());
            EXPECT_EQ(checker.checkString("a", false), -1) << "an invalid checker refuses every word";
        }
    }
}

// Lists the set's bytes in ascending order, so expected strings must be written in byte order:
// "-", "\" and "]" come out as "-\]" however the specification orders them. Byte 0 is left out.
std::string members(const BitSet &set)
{
    std::string chars;
    for (unsigned c = 1; c < 256; ++c)
        if (set.test(c)) chars += static_cast<char>(c);
    return chars;
}

// An empty first is compared as it stands, but an empty rest means that the rest set is not
// compared.
struct SetCase {
    const char *specification;
    const char *separators;
    std::string first;
    std::string rest;
};

const SetCase sets[] = {
    {"0:[a-c][x]", noSeparators, "abc", "x"},
    {"0:[\\]\\-\\\\][\\a-\\c]", noSeparators, "-\\]", "abc"},  // escaped "]", "-" and "\"
    {"0:[a-][-z]", noSeparators, "-a", "-z"},  // a "-" before "]" or first stands for itself
    {"0:[z-a][]", ",/", "", ""},  // a reversed range is empty; separators leave every set
    {"0:(ab](]", noSeparators, "ab", ""},  // any opening character
};

TEST(LabSyntaxChecker, ReadsSetsWithEscapesAndRanges)
{
    for (const SetCase &expected : sets) {
        LabSyntaxChecker checker(expected.specification, limit, expected.separators);
        SCOPED_TRACE(expected.specification);
        // ASSERT ends the whole test at the first row that does not compile, since the sets of an
        // invalid checker would say nothing about escapes and ranges.
        ASSERT_TRUE(checker.isValid());
        EXPECT_EQ(members(checker.firstChars()), expected.first);
        // Rows with an empty rest have "[]" or "(]" as their second set. That admits every byte
        // but the separators, which is too long to spell out in the table, so the checker below
        // samples it instead.
        if (!expected.rest.empty()) {
            EXPECT_EQ(members(checker.restChars()), expected.rest);
        }
    }
    LabSyntaxChecker all("0:[][]", limit, ",/");
    EXPECT_FALSE(all.restChars().test(','));
    EXPECT_FALSE(all.restChars().test('/'));
    EXPECT_TRUE(all.restChars().test(255));
    EXPECT_TRUE(all.restChars().test('a'));
}

TEST(LabSyntaxChecker, RangesUpToBytesFromHundredAndTwentyEightOnAreNotEmpty)
{
    // The bounds have to be compared as unsigned bytes. Where char is signed, 0xc3 is -61, so a
    // range from "a" (97) would look reversed and come out empty; as unsigned it runs from 97 to
    // 195.
    LabSyntaxChecker checker("0:[\x80-\xff][a-\xc3]", limit, noSeparators);
    ASSERT_TRUE(checker.isValid());
    for (unsigned c = 0; c < 256; ++c) EXPECT_EQ(checker.firstChars().test(c), c >= 128) << c;
    EXPECT_TRUE(checker.restChars().test(0xc3));
    EXPECT_EQ(checker.checkString("\xc3\xd0", true), -1);  // 0xd0 lies beyond the range
    // The second byte is "b", within 97 to 195. It is written as \x62 because a plain b after \xc3
    // would be read as one more hex digit of that escape.
    EXPECT_EQ(checker.checkString("\xc3\x62", true), 0);
}

// multiSeparator is an int so that -1 can select checkString; other values are cast to the
// separator character that checkMultiString splits at.
struct Check {
    const char *specification;
    const char *separators;
    std::string text;
    bool limit;
    int multiSeparator;  // -1: checkString
    int result;
};

// With the limit set, a word may have up to maxLength characters; without it, only a declared
// length above 0 still counts. So "100:" takes 100 characters but not 101 when the limit is off,
// and "0:" then takes 1000. For lists the length applies to each piece: "ab, c d" passes with 2,
// as "ab" and "cd", and fails with 1. Empty pieces pass.
const Check checks[] = {
    {"0:[][]", ",/", std::string(79, 'a'), true, -1, 0},
    {"0:[][]", ",/", std::string(80, 'a'), true, -1, -1},
    {"0:[][]", ",/", std::string(80, 'a'), false, -1, 0},
    {"0:[][]", ",/", std::string(1000, 'a'), false, -1, 0},
    {"100:[][]", ",/", std::string(100, 'a'), false, -1, 0},
    {"100:[][]", ",/", std::string(101, 'a'), false, -1, -1},
    {"3:[a-z][a-z0-9]", ",/", "ab1", true, -1, 0},
    {"3:[a-z][a-z0-9]", ",/", "abcd", true, -1, -1},
    {"3:[a-z][a-z0-9]", ",/", "abcd", false, -1, -1},  // the declared length holds without the limit
    {"3:[a-z][a-z0-9]", ",/", "1ab", true, -1, -1},
    {"3:[a-z][a-z0-9]", ",/", "aB", true, -1, -1},
    {"3:[a-z][a-z0-9]", ",/", " a b 1 ", true, -1, 0},  // white space counts for nothing
    {"3:[a-z][a-z0-9]", ",/", "", true, -1, 0},
    {"0:[*a-z][*a-z]", ",/$:=(){}[]*", "a*", true, -1, -1},  // the data variable's separators
    {"0:[*a-z][*a-z]", ",/", "a*", true, -1, 0},  // the state variable's
    {"2:[a-z][a-z]", ",/", "ab, c d", true, ',', 0},
    {"1:[a-z][a-z]", ",/", "ab, c d", true, ',', -1},
    {"2:[a-z][a-z]", ",/", "abc,d", true, ',', -1},
    {"2:[a-z][a-z]", ",/", "ab,,cd,", true, ',', 0},
    {"2:[a-z][a-z]", ",/", "ab,cd", true, -1, -1},  // checkString: the comma is a character
    {"3:[a-z][a-z]", ",/", "a\tb\r\n", true, -1, 0},
    {"3:[a-z][a-z]", ",/", "ab\xa0", true, -1, -1},  // 0xa0 is no blank
    {"3:[a-z][a-z]", ",/", "a\x85", true, -1, -1},  // nor is 0x85
    {"-5:[][]", ",/", "a", false, -1, -1},
};

TEST(LabSyntaxChecker, ChecksWordsByLengthAndCharacters)
{
    for (const Check &check : checks) {
        LabSyntaxChecker checker(check.specification, limit, check.separators);
        const String text(check.text.c_str());
        const int result = check.multiSeparator < 0
                               ? checker.checkString(text, check.limit)
                               : checker.checkMultiString(text, static_cast<char>(check.multiSeparator), check.limit);
        EXPECT_EQ(result, check.result) << check.specification << " on \"" << check.text << "\"";
    }
}

TEST(LabSyntaxChecker, ChecksOneCharacterAtAnIndex)
{
    // Index 0 is tested against the first set and later indexes against the rest, so "1" fails at
    // 0 and passes at 2. Index 3 would make a fourth character, which the declared 3 forbids even
    // without the limit.
    LabSyntaxChecker checker("3:[a-z][0-9]", limit, ",/");
    EXPECT_EQ(checker.checkChar('a', 0, true), 0);
    EXPECT_EQ(checker.checkChar('1', 0, true), -1);
    EXPECT_EQ(checker.checkChar('1', 2, true), 0);
    EXPECT_EQ(checker.checkChar('1', 3, false), -1);
    EXPECT_EQ(checker.checkChar('a', -1, false), -1);
    LabSyntaxChecker any("0:[][]", limit, ",/");
    EXPECT_EQ(any.checkChar('x', 78, true), 0);
    EXPECT_EQ(any.checkChar('x', 79, true), -1);
    // With no declared length and no limit, no index is too large. Under the limit, 78 is the last
    // index because 79 characters are allowed.
    EXPECT_EQ(any.checkChar('x', 1 << 30, false), 0);
    EXPECT_EQ(any.checkChar(',', 0, false), -1);
}

}  // namespace
}  // namespace pim
