/*
 * Checks three ways of cutting text into pieces. SpecString splits at a separator outside quotes
 * and keeps the quote characters in its fields, CommandLine does so at semicolons and trims each
 * command, and parseArgs makes words with quotes and escapes resolved. Field lists are turned into
 * std::string vectors so that a whole result can be compared at once. A SpecString also remembers
 * its field count, which some cases set against what its text alone would give.
 */
#include "foundation/text/commandline.h"
#include "foundation/text/parseargs.h"
#include "foundation/text/specstring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// Asks for the fields one by one through field(), which makes it the reference for fields()
// further down.
std::vector<std::string> fieldsOf(const SpecString &s)
{
    std::vector<std::string> fields;
    for (int i = 0; i < s.fieldCount(); ++i) fields.push_back(s.field(i).text());
    return fields;
}

using Fields = std::vector<std::string>;

TEST(SpecString, SplitsAtSeparatorsOutsideQuotes)
{
    // A text with n separators outside quotes has n + 1 fields, so "a|" has two and the empty text
    // has one. A blank as separator also splits at tabs. With a blank as quote character the
    // double quotes protect nothing, and "y;z" falls into two fields.
    struct Case {
        const char *text;
        char separator, quote;
        Fields fields;
    } cases[] = {
        {"a|b||c", '|', ' ', {"a", "b", "", "c"}},
        {"x;\"y;z\";w", ';', '"', {"x", "\"y;z\"", "w"}},
        {"x;\"y;z\";w", ';', ' ', {"x", "\"y", "z\"", "w"}},
        {"a\tb c", ' ', '"', {"a", "b", "c"}},
        {"a \"b c\"\td", ' ', '"', {"a", "\"b c\"", "d"}},
        {"\"a|b\"|\"c|d\"|e", '|', '"', {"\"a|b\"", "\"c|d\"", "e"}},
        {"a|", '|', ' ', {"a", ""}},
        {"", '|', ' ', {""}},
    };
    for (const Case &c : cases) {
        SpecString s(c.text, c.separator, c.quote);
        EXPECT_EQ(fieldsOf(s), c.fields) << c.text;
    }
    // Field 2 is "-7z", and the number ends at the first character that is not a digit.
    EXPECT_EQ(SpecString("12|x|-7z").intField(2), -7);
}

TEST(SpecString, FindSeparatorSkipsQuotedOnesInBothDirections)
{
    // The semicolons stand at 1, 4 and 7 and the quotes at 2 and 6, so 4 is never an answer. The
    // first argument chooses the direction, true being forward: from 2 the search passes over 4
    // and gives 7, and backward from 6 it gives 1.
    SpecString s("a;\"b;c\";d", ';', '"');
    EXPECT_EQ(s.findSeparator(true, 0), 1);
    EXPECT_EQ(s.findSeparator(true, 2), 7);
    EXPECT_EQ(s.findSeparator(false, 8), 7);
    EXPECT_EQ(s.findSeparator(false, 6), 1);
    EXPECT_EQ(s.findSeparator(false, 0), -1);
    EXPECT_EQ(s.findSeparator(true, 8), -1);
}

TEST(SpecString, DefaultHasOneEmptyField)
{
    SpecString s;
    EXPECT_EQ(s.fieldCount(), 1);
    EXPECT_EQ(s.field(0), "");
    EXPECT_EQ(s.field(1), "") << "outside the fields";
    EXPECT_EQ(s.field(-1), "");
}

TEST(SpecString, SetFieldReplacesOneFieldAndKeepsTheCount)
{
    SpecString s("a|b|c");
    ASSERT_EQ(s.setField(1, String("Q")), 0);
    EXPECT_EQ(s, SpecString("a|Q|c"));
    ASSERT_EQ(s.setField(0, String("")), 0);
    EXPECT_EQ(static_cast<const String &>(s), "|Q|c");
    // The value brings a separator of its own. The text would now split into four, yet the object
    // goes on counting three fields.
    ASSERT_EQ(s.setField(2, String("x|y")), 0);
    EXPECT_EQ(static_cast<const String &>(s), "|Q|x|y");
    EXPECT_EQ(s.fieldCount(), 3);
    // Valid indexes end at count - 1. Setting a field does not add one at the end.
    EXPECT_EQ(s.setField(3, String("z")), -1);
    ASSERT_EQ(s.setField(1, 42u), 0);
    EXPECT_EQ(s.field(1), "42");
    // This value is too large for a signed 32-bit int, so it has to be formatted as unsigned.
    EXPECT_EQ(s.setField(1, 4000000000u), 0);
    EXPECT_EQ(s.field(1), "4000000000");
}

TEST(SpecString, SetFieldAppendsSeparatorsWhenQuotesSwallowedThem)
{
    SpecString s("a|b|c", '|', '"');
    s.setField(0, String("\"q"));
    s.setField(2, String("r\""));
    EXPECT_EQ(static_cast<const String &>(s), "\"q|b|r\"");
    EXPECT_EQ(s.field(1), "") << "the separators are inside the quotes now";
    // The quotes enclose the whole text, which makes it field 0. Reaching field 1 takes a new
    // separator, and a second one after "X" keeps field 2 in place, so there are three fields
    // again.
    ASSERT_EQ(s.setField(1, String("X")), 0);
    EXPECT_EQ(static_cast<const String &>(s), "\"q|b|r\"|X|");
    EXPECT_EQ(s.fieldCount(), 3);
}

TEST(SpecString, RecountsWhenSeparatorOrQuoteChanges)
{
    // At '|' there are two fields, at ',' there are three, and once '"' quotes, the comma between
    // c and d stops counting, which leaves two.
    SpecString s("a,b|\"c,d\"");
    EXPECT_EQ(s.fieldCount(), 2);
    s.setSeparator(',');
    EXPECT_EQ(s.fieldCount(), 3);
    s.setQuote('"');
    EXPECT_EQ(s.fieldCount(), 2);
}

TEST(SpecString, EachObjectKeepsItsOwnSeparatorAndQuote)
{
    // The three objects are created in turn with different separators. If the settings were
    // shared, the ';' of the command line would also split "b;c".
    SpecString fields("a|b;c");
    CommandLine commands(String("x;y"));
    SpecString later("p|q;r");
    EXPECT_EQ(fields.separator(), '|');
    EXPECT_EQ(fieldsOf(fields), (Fields{"a", "b;c"}));
    EXPECT_EQ(fieldsOf(later), (Fields{"p", "q;r"}));
    ASSERT_EQ(fields.setField(1, String("z")), 0);
    EXPECT_EQ(static_cast<const String &>(fields), "a|z");
    EXPECT_EQ(commands.commandCount(), 2);
}

TEST(CommandLine, SplitsAtSemicolonsOutsideQuotesAndTrimsEachCommand)
{
    // The third command is only blanks. It is trimmed to an empty text but still counted, so that
    // "pwd" keeps index 3. The semicolon and blank inside the quotes stay as they are.
    CommandLine line(String("  ls -l ; echo \"a; b\" ;  \t ; pwd  "));
    ASSERT_EQ(line.commandCount(), 4);
    EXPECT_EQ(line.command(0), "ls -l");
    EXPECT_EQ(line.command(1), "echo \"a; b\"");
    EXPECT_EQ(line.command(2), "");
    EXPECT_EQ(line.command(3), "pwd");
    EXPECT_EQ(line.command(4), "");
    EXPECT_EQ(CommandLine(String("")).commandCount(), 1);
}

TEST(SpecString, AllFieldsAtOnceAreTheFieldsOneByOne)
{
    // Unclosed quotes and trailing separators are included, since there the two ways of splitting
    // could most easily disagree.
    const char *texts[] = {"", "a", "a;b;;c", "\"a;b\";c", "\"a;b;c", "a;\"b;\"c\";d", "a\";", "\";\";", ";;;"};
    for (const char *text : texts) {
        SpecString fields{String(text), ';', '"'};
        std::vector<std::string> together;
        for (const String &field : fields.fields()) together.push_back(field.text());
        EXPECT_EQ(together, fieldsOf(fields)) << text;
    }
    SpecString swallowed(String("a|b"), '|', '"');
    ASSERT_EQ(swallowed.setField(0, String("\"x")), 0);  // the quote hides the separator
    // The text alone now shows one field, but the remembered count of two still sets the size of
    // the list.
    EXPECT_EQ(swallowed.fields().size(), 2u);
}

TEST(CommandLine, ALongListIsSplitOnce)
{
    std::string text;
    // Each round adds exactly one semicolon outside quotes, so 20000 rounds give 20001 commands.
    // Even rounds add a bare ';', which is why command 0 is empty and command 1 is the first echo.
    for (int i = 0; i < 20000; ++i) text += i % 2 ? " echo \"x;y\" ;" : ";";
    CommandLine line{String(std::string_view(text))};
    ASSERT_EQ(line.commandCount(), 20001);
    std::vector<String> commands = line.fields();
    EXPECT_EQ(commands[0], "");
    EXPECT_EQ(commands[1], "echo \"x;y\"");
    EXPECT_EQ(commands[20000], "");
}

TEST(ParseArgs, SplitsIntoWordsWithQuotesAndEscapes)
{
    struct Case {
        const char *line;
        Fields words;
    } cases[] = {
        {"  one 'two three' \"four\"\\ five six\\", {"one", "two three", "four five", "six"}},
        {"\"\"", {""}},
        {"   \t ", {}},
        {"", {}},
        {"a\\\"b 'it\"s' \"x'y\"", {"a\"b", "it\"s", "x'y"}},
        {"pre'quoted part'post next", {"prequoted partpost", "next"}},
        {"'unterminated quote", {"unterminated quote"}},
    };
    for (const Case &c : cases) {
        Fields words;
        for (const String &word : parseArgs(c.line)) words.push_back(word.text());
        EXPECT_EQ(words, c.words) << c.line;
    }
    EXPECT_TRUE(parseArgs(nullptr).empty());
}

TEST(ParseArgs, TheCountOfWordsIsLimitedButNeverTheirLength)
{
    std::string many;
    for (int i = 0; i < maxParsedWords + 5; ++i) many += "w ";
    // The five surplus words are dropped without an error.
    EXPECT_EQ(parseArgs(many.c_str()).size(), static_cast<std::size_t>(maxParsedWords));

    // A long argument stays one argument: cutting it would hand a program a word of its own.
    std::string longWord(100000, 'x');
    longWord += "--injected";
    std::vector<String> words = parseArgs(longWord.c_str());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].length(), longWord.size());
}

TEST(ParseArgs, JoinedWordsSplitBackIntoTheSameWords)
{
    // joinArgs has to quote or escape whatever parseArgs would treat specially. The empty word
    // must survive the round trip, and an empty list must join to a text without words.
    const std::vector<std::vector<std::string>> cases = {
        {"plain", "two words", "", "quote\"s", "it's", "back\\slash", "tab\there", "new\nline"},
        {std::string(5000, 'y') + " z"},
        {},
    };
    for (const std::vector<std::string> &words : cases) {
        std::vector<std::string> back;
        for (const String &word : parseArgs(joinArgs(words).c_str())) back.push_back(word.text());
        EXPECT_EQ(back, words) << joinArgs(words);
    }
}

}  // namespace
}  // namespace pim
