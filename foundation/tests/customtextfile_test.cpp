/*
 * Checks how CustomInput splits text into records and fields and converts them, and that
 * CustomOutput writes text which the reader gives back unchanged. Most tests wrap a string in a
 * std::stringbuf, run a stream over it and compare the values, or the messages a failed read
 * leaves in ExceptionHandler::current(). That handler outlives a single test, so the fixture
 * empties it before and after each one. A failed conversion or a missing field raises two
 * messages: first 11006 with the position, then the one that names the cause.
 */
#include "foundation/customfiles/custominput.h"
#include "foundation/customfiles/customoutput.h"
#include "foundation/messages/exceptionhandler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace pim;

namespace {

class CustomTextFile : public ::testing::Test {
protected:
    // Leftover messages would shift the indexes used by text() and lengthen the list from
    // raised().
    void SetUp() override { ExceptionHandler::current()->clear(); }
    void TearDown() override { ExceptionHandler::current()->clear(); }

    // The numbers of the raised messages, with the words of 11006 (field, line, column).
    static std::vector<int> raised()
    {
        std::vector<int> numbers;
        for (const Message *m : ExceptionHandler::current()->messages()) numbers.push_back(m->number());
        return numbers;
    }
    // Index 0 is the oldest message, so after one failed read it is the position and 1 is the
    // cause.
    static std::string text(int index) { return ExceptionHandler::current()->at(index).text().text(); }
};

// Reads every record as text fields until the record ends; the whole file as a table.
std::vector<std::vector<std::string>> readAll(const std::string &input)
{
    std::stringbuf buffer(input);
    CustomInput in(&buffer);
    std::vector<std::vector<std::string>> records;
    // An empty input must already be not good here, since the {} expected for it leaves no room
    // for even an empty record.
    while (in.good()) {
        // Fields are made optional because an empty one, as in "a||b", would otherwise fail with
        // 11008. The setting ends with the record, so it is given again for each.
        std::vector<std::string> fields;
        in >> optionalFields;
        // good() is tested as well, so that a failed read ends the loop even though the end of the
        // record is never reached.
        while (in.good() && !in.atEndOfRecord()) {
            // An absent optional field leaves its target as it was, so a String reused from the
            // previous round could repeat the previous text.
            String field;
            in >> field;
            fields.push_back(field.text());
        }
        records.push_back(fields);
        in >> nextRecord;
    }
    // good() turns false at the end of the input as well as after an error; this tells the two
    // apart.
    EXPECT_FALSE(in.fail());
    return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST_F(CustomTextFile, SplitsRecordsAndFields)
{
    // Unescaped blanks around a field are dropped, and both '|' and '!' separate fields, so a
    // separator at the end adds an empty last field. A backslash makes the next character plain
    // text, even a newline: "a\\\nb | c\n" is one record of two fields. Blank lines and comment
    // lines give no record, and a vertical tab ends a record as a newline does.
    struct Case {
        const char *input;
        Records expected;
    } cases[] = {
        {"  12 |  Cannot open '%'  \n", {{"12", "Cannot open '%'"}}},
        {"a||b\n", {{"a", "", "b"}}},
        {"a | b |\n", {{"a", "b", ""}}},
        {"a \\| b\n", {{"a | b"}}},
        {"x\\\\\n", {{"x\\"}}},
        {"a\\\nb | c\n", {{"a\nb", "c"}}},
        {"a ! b\n", {{"a", "b"}}},
        {"a\\ \n", {{"a "}}},
        {"\n   \n# comment\n  # indented comment\n\ta\n\n", {{"a"}}},
        {"a # rest of line\nb", {{"a"}, {"b"}}},
        {"one\vtwo", {{"one"}, {"two"}}},
        {"inner  blanks\tkept |x", {{"inner  blanks\tkept", "x"}}},
        {"\\#not a comment", {{"#not a comment"}}},
        {"", {}},
    };
    for (const Case &c : cases) EXPECT_EQ(readAll(c.input), c.expected) << "input: " << c.input;
}

TEST_F(CustomTextFile, ReadsNumbersAsCLiterals)
{
    // The prefix chooses the base: 0x1F is 16 + 15 = 31 and 017 is 8 + 7 = 15.
    std::stringbuf buffer("0x1F | 017 | -5 | 2.5 | 7 | c\n");
    CustomInput in(&buffer);
    int hex = 0, octal = 0;
    long negative = 0;
    double real = 0;
    unsigned u = 0;
    char ch = 0;
    in >> hex >> octal >> negative >> real >> u >> ch >> nextRecord;
    EXPECT_FALSE(in.fail());
    // The last nextRecord finds no further record, which sets eof but must not count as a failure.
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(hex, 31);
    EXPECT_EQ(octal, 15);
    EXPECT_EQ(negative, -5);
    EXPECT_DOUBLE_EQ(real, 2.5);
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(ch, 'c');

    // With std::dec the leading zero loses its meaning, so the same digits now give 17 instead of
    // 15.
    std::stringbuf decimal("017\n");
    CustomInput dec(&decimal);
    dec >> std::dec >> octal;
    EXPECT_EQ(octal, 17);
}

TEST_F(CustomTextFile, LongFieldIsReadWhole)
{
    std::string longText(2000, 'x');
    // The short field behind the separator shows that reading goes on at the right place after the
    // long one.
    EXPECT_EQ(readAll(longText + "|y"), (Records{{longText, "y"}}));
}

TEST_F(CustomTextFile, ConversionErrorsNameTheFailingCharacter)
{
    // Columns count from 0 and name the character that stopped the conversion, so the a in "12a"
    // is column 2. A tab moves on to the next multiple of 8: in "x | \t12a" the tab stands at 4,
    // the digits at 8 and 9, and the a at 10. A number that is refused as a whole, by range or
    // sign, is reported at its first character.
    struct Case {
        const char *input;
        int kind;  // 0 int, 1 unsigned, 2 char, 3 double
        int error;
        int field, line, column;
    } cases[] = {
        {"12a\n", 0, 11010, 1, 1, 2},
        {"x | \t12a\n", 0, 11010, 2, 1, 10},
        {"\n\n-3\n", 1, 11011, 1, 3, 0},
        {"ab\n", 2, 11009, 1, 1, 1},
        {"1.5e\n", 3, 11010, 1, 1, 3},
        // Numbers beyond the target's range are refused, never narrowed.
        {"2147483648\n", 0, 11010, 1, 1, 0},
        {"-2147483649\n", 0, 11010, 1, 1, 0},
        {"99999999999999999999\n", 0, 11010, 1, 1, 0},
        {"4294967296\n", 1, 11011, 1, 1, 0},
    };
    for (const Case &c : cases) {
        // Each case expects exactly two messages, so those of the case before must go first.
        ExceptionHandler::current()->clear();
        std::stringbuf buffer(c.input);
        CustomInput in(&buffer);
        // Only the input with its error in field 2 has a good field in front that must be read
        // away.
        if (c.field == 2) {
            String skipped;
            in >> skipped;
        }
        // These starting values occur in none of the inputs, so a failed read that wrote to its
        // target would show.
        int i = 99;
        unsigned u = 99;
        char ch = '?';
        double d = 99;
        // The type of the target selects the conversion and with it the second message: 11010 for
        // int and double, 11011 for unsigned, 11009 for char.
        switch (c.kind) {
            case 0: in >> i; break;
            case 1: in >> u; break;
            case 2: in >> ch; break;
            case 3: in >> d; break;
        }
        EXPECT_TRUE(in.fail()) << c.input;
        EXPECT_EQ(raised(), (std::vector<int>{11006, c.error})) << c.input;
        // The target is left alone.
        EXPECT_EQ(i + u + d, 99 + 99 + 99.0) << c.input;
        EXPECT_EQ(ch, '?');
        const Message &position = ExceptionHandler::current()->at(0);
        EXPECT_EQ(position.number(), 11006);
        EXPECT_EQ(std::string(position.text().text()), "Custom text-file error in field " + std::to_string(c.field) +
                                                           ", line " + std::to_string(c.line) + ", column " +
                                                           std::to_string(c.column) + ".")
            << c.input;
    }
}

TEST_F(CustomTextFile, MissingRequiredFieldFailsAndStaysFailed)
{
    std::stringbuf buffer("a||b\nc\n");
    CustomInput in(&buffer);
    String first, second("kept"), third;
    in >> first >> second >> third;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(raised(), (std::vector<int>{11006, 11008}));
    // The empty field has no character of its own, so the position is that of the separator
    // closing it: a is column 0 and the two bars are 1 and 2.
    EXPECT_EQ(text(0), "Custom text-file error in field 2, line 1, column 2.");
    EXPECT_EQ(std::string(second.text()), "kept");
    // Once failed, nothing more is read or raised.
    in >> nextRecord >> third;
    EXPECT_EQ(raised().size(), 2u);
    // The failure at second stopped the chain, so neither b nor the c of the next record reached
    // third.
    EXPECT_TRUE(third.isEmpty());
}

TEST_F(CustomTextFile, FieldsLeftInRecordAreAnError)
{
    std::stringbuf buffer("a | b | c\n");
    CustomInput in(&buffer);
    String a, b;
    in >> a >> b >> nextRecord;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(raised(), (std::vector<int>{11006, 11007}));
    // nextRecord does not skip unread fields silently; it reports the first of them, the c at
    // column 8.
    EXPECT_EQ(text(0), "Custom text-file error in field 3, line 1, column 8.");
    EXPECT_EQ(in.position().field, 3);
}

TEST_F(CustomTextFile, OptionalFieldsLeaveTargetsAndEndWithTheRecord)
{
    std::stringbuf buffer("one\ntwo\n");
    CustomInput in(&buffer);
    String a, b("unchanged");
    in >> optionalFields >> a >> b >> nextRecord;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(std::string(a.text()), "one");
    EXPECT_EQ(std::string(b.text()), "unchanged");
    // The next record is strict again.
    in >> a >> b;
    // optionalFields ended with the first record, so the absent second field of "two" is an error
    // now.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(raised(), (std::vector<int>{11006, 11008}));
}

TEST_F(CustomTextFile, WidthLimitsTextFields)
{
    std::stringbuf buffer("abcdef\n");
    CustomInput in(&buffer);
    String target("old");
    // Text beyond the width is refused, not cut: the error points at column 4, the e behind the
    // four characters abcd, and target keeps its old text.
    in.width(4);
    in >> target;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(raised(), (std::vector<int>{11006, 11012}));
    EXPECT_EQ(text(0), "Custom text-file error in field 1, line 1, column 4.");
    EXPECT_EQ(std::string(target.text()), "old");
}

TEST_F(CustomTextFile, UnopenableFileIsBadWithoutMessage)
{
    CustomInputFile in("/nonexistent/dir/file");
    EXPECT_TRUE(in.bad());
    // Nothing is raised for a failed open, so a caller has to ask bad() itself.
    EXPECT_TRUE(raised().empty());
}

TEST_F(CustomTextFile, WriterEscapesWhatTheReaderTreatsSpecially)
{
    std::stringbuf buffer;
    {
        // The inner block destroys the writer before the buffer is compared, so nothing it may
        // still do at its end is missed.
        CustomOutput out(&buffer);
        out << String("a") << String("b c") << String("x|y") << endOfRecord;
    }
    // Tab, bar and blank join two fields, and tab and newline end the record. Only the blank and
    // the bar that belong to a field's text get a backslash.
    EXPECT_EQ(buffer.str(), "a\t| b\\ c\t| x\\|y\t\n");
}

TEST_F(CustomTextFile, WrittenFieldsReadBackUnchanged)
{
    // Without escapes these would come back changed: " leading" would lose its blank, "bang!"
    // would split in two, and "\v" would end the record.
    const std::vector<std::vector<std::string>> records = {
        {"plain", "with blanks", " leading", "trailing ", "a|b", "bang!", "#hash", "back\\slash"},
        {"line\nbreak", "tab\there", "\\|!# \t", "x"},
        {"12", "-3.5", "0x10"},
        {"unit\x1fseparator", "\v"},
    };
    std::stringbuf buffer;
    {
        CustomOutput out(&buffer);
        for (const auto &record : records) {
            for (const std::string &field : record) out << field.c_str();
            out << endOfRecord;
        }
    }
    EXPECT_EQ(readAll(buffer.str()), records);
}

TEST_F(CustomTextFile, WriterFormatsNumbersAndPadsWithoutEscaping)
{
    std::stringbuf buffer;
    {
        CustomOutput out(&buffer);
        out << 12 << 2.5 << 7u << -3L << endOfRecord;
        // The width is set anew before each padded field. Padding goes in front and replaces the
        // tab and blank around the separator, so 5 is written as "   5" with the bar directly
        // behind it.
        out.width(4);
        out << 5;
        out.width(4);
        out << String("ab") << endOfRecord;
    }
    EXPECT_EQ(buffer.str(), "12\t| 2.5\t| 7\t| -3\t\n   5|  ab\n");
    // The padding blanks carry no backslash, so the reader drops them and f comes back as "ab".
    std::stringbuf back(buffer.str());
    CustomInput in(&back);
    int a = 0, d = 0;
    double b = 0;
    unsigned c = 0;
    in >> a >> b >> c >> d >> nextRecord;
    String e, f;
    in >> e >> f >> nextRecord;
    EXPECT_FALSE(in.fail());
    // One sum covers both signed values: 12 + -3 = 9.
    EXPECT_EQ(a + d, 9);
    EXPECT_EQ(c, 7u);
    EXPECT_EQ(std::string(f.text()), "ab");
}

}  // namespace
