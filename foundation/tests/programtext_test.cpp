// The program's form of texts and standard UTF-8: both ways as the interpreter converts, every
// text that cannot differ copied as it is, and a round trip that keeps what a script wrote.

#include "foundation/text/programtext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pim {
namespace {

std::string textOfLength(const char *text, std::size_t length)
{
    return std::string(text, length);
}

TEST(ProgramText, ConvertsAsTheInterpreterDoes)
{
    const struct {
        const char *title;
        std::string program;
        std::string standard;
    } cases[] = {
        {"plain", "Account", "Account"},
        {"two- and three-byte characters", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {"a NUL", textOfLength("a\xC0\x80\x62", 4), textOfLength("a\0b", 3)},
        {"a surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
        {"a musical symbol among letters", "x\xED\xA0\xB4\xED\xB4\x9Ey", "x\xF0\x9D\x84\x9Ey"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(standardUtf8OfProgramText(c.program), c.standard);
        EXPECT_EQ(programTextOfStandardUtf8(c.standard).view(), c.program);
    }
}

// What the interpreter's own conversion gives for bytes that are no character of the form read.
TEST(ProgramText, BytesOfNoCharacterStandForTheCharacterOfTheirValue)
{
    const struct {
        std::string standard;
        std::string program;
    } toProgram[] = {
        {"\xF5\x61", "\xC3\xB5\x61"},
        {"\xF0\x9F\x61", "\xC3\xB0\xC2\x9F\x61"},
        {"\xFF", "\xC3\xBF"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past the last character
        // No byte of them differs between the forms, yet they start no character.
        {"\xD7\xD7", "\xC3\x97\xC3\x97"},
        {"\x80", "\xC2\x80"},
        {"a\xE2\x82", "a\xC3\xA2\xC2\x82"},
    };
    for (const auto &c : toProgram) EXPECT_EQ(programTextOfStandardUtf8(c.standard).view(), c.program);
    const struct {
        std::string program;
        std::string standard;
    } toStandard[] = {
        {"\xED\xA0\xBD\x61", "\xED\xA0\xBD\x61"},  // a lone surrogate stays
        {"\xED\xB8\x80", "\xED\xB8\x80"},
        {"\xC0\x61", "\xC3\x80\x61"},
    };
    for (const auto &c : toStandard) EXPECT_EQ(standardUtf8OfProgramText(c.program), c.standard);
}

TEST(ProgramText, ASurrogateAloneBecomesTheCharactersOfItsBytesAndAPairStays)
{
    const struct {
        std::string given;
        std::string whole;
    } cases[] = {
        {"a\xED\xA7\xA7"
         "b",
         "a\xC3\xAD\xC2\xA7\xC2\xA7"
         "b"},  // a high half alone
        {"\xED\xB4\x9E", "\xC3\xAD\xC2\xB4\xC2\x9E"},  // a low half alone
        {"\xED\xB4\x9E\xED\xA0\xB4", "\xC3\xAD\xC2\xB4\xC2\x9E\xC3\xAD\xC2\xA0\xC2\xB4"},  // the wrong way round
        {"x\xED\xA0\xB4\xED\xB4\x9Ey", "x\xED\xA0\xB4\xED\xB4\x9Ey"},  // a pair
        {"\xED\x9F\xBF\xED\xA0", "\xED\x9F\xBF\xED\xA0"},  // a Hangul character, a cut sequence
    };
    for (const auto &c : cases) EXPECT_EQ(wholeCharactersOfProgramText(c.given).view(), c.whole);
}

}  // namespace
}  // namespace pim
