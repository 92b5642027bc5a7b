/*
 * Pins the text form of byte strings: a length in base 63, then the data as six-bit symbols. The
 * length functions are tested on their own first, then through encodeBytes and decodeBytes, which
 * put that length in front. Known texts are checked in both directions, damaged ones must give -1,
 * and a round trip covers the lengths where the prefix grows.
 */
#include "foundation/text/identifierencoding.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

std::string lengthForm(int n)
{
    // Sixteen characters hold the form of every non-negative 32-bit int: the longest is five dots
    // and six digits.
    char out[16];
    return std::string(out, encodeLength(n, out));
}

// Worked out by hand from the alphabet (A-Z 0-25, a-z 26-51, 0-9 52-61, "_" 62, "." 63).
TEST(IdentifierEncoding, LengthForms)
{
    // Each leading dot adds one base-63 digit: ".Bl" is 1 * 63 + 37 = 100, "..BAf" is 1 * 3969 + 0
    // * 63 + 31 = 4000.
    struct Case {
        int n;
        const char *form;
    } cases[] = {
        {0, "A"},     {25, "Z"},     {26, "a"},     {61, "9"},       {62, "_"},       {63, ".BA"},
        {100, ".Bl"}, {3967, "._9"}, {3968, ".__"}, {3969, "..BAA"}, {4000, "..BAf"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lengthForm(c.n), c.form) << c.n;
        int decoded = -1;
        const char *end = decodeLength(c.form, decoded);
        ASSERT_NE(end, nullptr) << c.form;
        EXPECT_EQ(decoded, c.n);
        EXPECT_EQ(*end, '\0');
    }
}

TEST(IdentifierEncoding, EncodesGroupsOfThreeBytesAsFourSymbols)
{
    // "abc" splits from the top into 24, 22, 9, 35, hence "YWJj". "ab" is padded with zero bits to
    // a full group, so only the length "C" tells that two bytes count.
    struct Case {
        std::string bytes;
        const char *text;
    } cases[] = {
        {"", "A"},        {std::string(1, '\0'), "BAAAA"}, {"abc", "DYWJj"},      {"ab", "CYWIA"},
        {"Man", "DTWFu"}, {"\xfb\xff\xff", "D_..."},       {"abcd", "EYWJjZAAA"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encodeBytes(c.bytes.data(), static_cast<int>(c.bytes.size())), c.text);
        char buffer[8] = {};
        ASSERT_EQ(decodeBytes(c.text, buffer, sizeof buffer), 0) << c.text;
        EXPECT_EQ(std::string(buffer, c.bytes.size()), c.bytes);
    }
}

TEST(IdentifierEncoding, DecodeRefusesDamagedTexts)
{
    char buffer[8] = {};
    EXPECT_EQ(decodeBytes("BAAA", buffer, 8), -1) << "one symbol short";
    EXPECT_EQ(decodeBytes("!AAAA", buffer, 8), -1) << "bad length symbol";
    EXPECT_EQ(decodeBytes("DYWJj", buffer, 2), -1) << "too long for the buffer";
    EXPECT_EQ(decodeBytes("DYW!j", buffer, 8), -1) << "bad data symbol";
    // Masked to seven bits, 0xc4 would pass for "D", a valid length.
    EXPECT_EQ(decodeBytes("\xc4YWJj", buffer, 8), -1) << "high bit set";
    EXPECT_EQ(decodeBytes("", buffer, 8), -1);
    EXPECT_EQ(decodeBytes(".B", buffer, 8), -1) << "escape without its second part";
    EXPECT_EQ(decodeBytes(std::string(100000, '.').c_str(), buffer, 8), -1) << "endless escapes";
    EXPECT_EQ(decodeBytes("........BAAAAAAAA", buffer, 8), -1) << "beyond any int";

    char three[3] = {};
    EXPECT_EQ(decodeBytes("DYWJj", three, 3), 0);
    EXPECT_EQ(std::string(three, 3), "abc");
    char untouched[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(decodeBytes("CYWIA", untouched, 4), 0);
    EXPECT_EQ(std::string(untouched, 4), "abxx") << "only the announced bytes are written";
}

TEST(IdentifierEncoding, EveryLengthRoundTrips)
{
    std::string bytes;
    // The odd factor 37 makes any 256 consecutive bytes hold every value once.
    for (int i = 0; i < 4100; ++i) bytes += static_cast<char>(i * 37 + 11);
    for (int length : {1, 2, 3, 4, 5, 20, 62, 63, 64, 3968, 3969, 4000}) {
        String text = encodeBytes(bytes.data(), length);
        for (unsigned i = 0; i < text.length(); ++i)
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' || text[i] == '.');
        std::string back(length, '\0');
        ASSERT_EQ(decodeBytes(text, back.data(), length), 0) << length;
        EXPECT_EQ(back, bytes.substr(0, length)) << length;
    }
}

}  // namespace
}  // namespace pim
