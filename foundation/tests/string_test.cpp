/*
 * Checks String together with the StringBuffer that holds its text and the SubString that reads or
 * replaces a range of it. Copies of a String share one counted buffer until one of them is
 * written, and most ways of making an empty string lead to one common empty buffer. Many cases
 * therefore compare buffer addresses and counts, since the text alone would not show whether a
 * copy was made. The remaining cases cover range errors that end the process, hashing, searching,
 * comparison, and reading lines from streams and C files.
 */
#include "foundation/text/string.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

namespace pim {
namespace {

const StringBuffer *emptyBuffer()
{
    return &StringBuffer::empty();
}

TEST(String, CopiesShareUntilOneIsWritten)
{
    String first("hello");
    String second = first;
    EXPECT_EQ(&first.buffer(), &second.buffer());
    EXPECT_EQ(first.buffer().count(), 2u);

    // Indexing a writable String hands out a reference into its buffer, so it has to take a buffer
    // of its own first. The shared count of 2 then becomes 1 on each side.
    first[0] = 'j';
    EXPECT_EQ(first, "jello");
    EXPECT_EQ(second, "hello");
    EXPECT_NE(&first.buffer(), &second.buffer());
    EXPECT_EQ(first.buffer().count(), 1u);
    EXPECT_EQ(second.buffer().count(), 1u);
}

TEST(String, EveryChangeLeavesOtherCopiesIntact)
{
    const std::pair<const char *, void (*)(String &)> changes[] = {
        {"append", [](String &s) { s += "!"; }},     {"truncate", [](String &s) { s.truncate(2); }},
        {"toUpper", [](String &s) { s.toUpper(); }}, {"slice", [](String &s) { SubString(s, Range(0, 1)) = "Y"; }},
        {"assign", [](String &s) { s = "other"; }},
    };
    // Each change runs on a copy that still shares its buffer with the original.
    for (const auto &[name, change] : changes) {
        String original("Text");
        String copy = original;
        change(copy);
        EXPECT_EQ(original, "Text") << name;
        // A count of 1 shows that the changed copy also gave up its share of the old buffer.
        EXPECT_EQ(original.buffer().count(), 1u) << name;
    }
}

TEST(String, EmptyStringsShareTheEmptyBuffer)
{
    // Other strings may hold shares of the common buffer, so the counts are compared with this
    // starting value and not with fixed numbers.
    const std::uint32_t before = StringBuffer::empty().count();
    {
        String made;
        String fromEmptyText("");
        String assignedText("x");
        assignedText = "";
        String assignedZero("x");
        // Assigning the character '\0' makes the string empty. It does not store a text of length
        // one.
        assignedZero = '\0';
        String concatenated = String() + "";
        String stripped = String("   ").strip();
        for (const String *s : {&made, &fromEmptyText, &assignedText, &assignedZero, &concatenated, &stripped})
            EXPECT_EQ(&s->buffer(), emptyBuffer());
        // Six named strings are alive here and each holds one share. The temporaries used to build
        // them have already released theirs.
        EXPECT_EQ(StringBuffer::empty().count(), before + 6);
    }
    EXPECT_EQ(StringBuffer::empty().count(), before);
    EXPECT_EQ(&String::emptyString().buffer(), emptyBuffer());
}

TEST(String, WritingAnEmptyStringNeverChangesTheSharedBuffer)
{
    String s;
    // The string has to leave the common buffer before it grows, or the text would appear in every
    // other empty string.
    s += "abc";
    String t;
    t += 'x';
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(t, "x");
    EXPECT_EQ(StringBuffer::empty().length(), 0u);
    EXPECT_STREQ(StringBuffer::empty().text(), "");
}

TEST(String, EmptySliceGetsItsOwnBuffer)
{
    String s("abc");
    String slice(SubString(s, Range(1, 0)));
    EXPECT_EQ(slice, "");
    // An empty string need not use the common buffer, so emptiness has to be judged by the length
    // and not by the address.
    EXPECT_NE(&slice.buffer(), emptyBuffer());
}

TEST(String, SelfAssignmentKeepsCountAndText)
{
    String s("same");
    String &alias = s;
    // The string holds the only share of its buffer. Releasing that before taking the new one
    // would destroy the text being assigned.
    s = alias;
    EXPECT_EQ(s, "same");
    EXPECT_EQ(s.buffer().count(), 1u);
}

TEST(String, MovedFromStringIsEmpty)
{
    String source("moved");
    String target(std::move(source));
    EXPECT_EQ(target, "moved");
    EXPECT_EQ(&source.buffer(), emptyBuffer());
    // A moved-from string stays usable: it rests on the common empty buffer and can be assigned
    // again.
    source = std::move(target);
    EXPECT_EQ(source, "moved");
}

TEST(String, Constructors)
{
    EXPECT_EQ(String("abcdef", 3), "abc");
    EXPECT_EQ(String('z', 3), "zzz");
    EXPECT_EQ(String(std::string_view("view")), "view");
    String s("x");
    s = 'q';
    EXPECT_EQ(s, "q");
}

TEST(String, IndexAtLengthReadsTheTerminator)
{
    const String s("abcd");
    EXPECT_EQ(s[3], 'd');
    EXPECT_EQ(s[4], '\0');
}

TEST(StringDeathTest, IndexBeyondTheTerminatorIsFatal)
{
    const String constant("abcd");
    // The expected message is a regular expression, hence the escaped brackets and full stop. The
    // statement runs in a child process, so the test itself goes on.
    EXPECT_DEATH(constant[5], "FATAL \\[011002\\]: Index 5 is beyond the end of the string 'abcd'\\.");
    String writable("abcd");
    EXPECT_DEATH(writable[6] = 'x', "FATAL \\[011002\\]: Index 6 ");
}

TEST(StringDeathTest, SliceOutsideTheStringIsFatal)
{
    String s("abcd");
    // The range ends at 1 + 3 = 4, exactly the length, which is still allowed.
    EXPECT_NO_FATAL_FAILURE(SubString(s, Range(1, 3)));
    // The ranges fail for different reasons: 2 + 3 passes the end, the start is negative, the
    // length is negative, and a start of 5 is past the end even for an empty slice.
    for (const Range &bad : {Range(2, 3), Range(-1, 2), Range(1, -1), Range(5, 0)})
        EXPECT_DEATH(SubString(s, bad), "FATAL \\[011003\\]") << bad.start << ':' << bad.length;
    EXPECT_DEATH(SubString(s, Range(2, 3)), "FATAL \\[011003\\]: Substring range 2:3 ");
    EXPECT_DEATH(SubString::lengthError(Range(0, -2)), "FATAL \\[011004\\]: Substring range 0:-2 ");
}

// Replacing with a text taken from the buffer itself must give what a separate copy of that
// text gives, wherever it lies relative to the replaced range.
TEST(StringBuffer, ReplaceWithItsOwnTextMatchesASeparateCopy)
{
    const std::string base = "abcdefghij";
    const int n = int(base.size());
    // Goes through all 66 ranges within ten characters, each combined with all 66 possible source
    // texts, empty ones included.
    for (int start = 0; start <= n; ++start)
        for (int length = 0; start + length <= n; ++length)
            for (int from = 0; from <= n; ++from)
                for (int count = 0; from + count <= n; ++count) {
                    // A fresh buffer is needed each time, since replace changes it. The source
                    // points into that same buffer and may move while the gap is made: inserting
                    // "abc" at 1 shifts the "bc" it is read from, and the result must still be
                    // "aabcbcdefghij".
                    StringBuffer buffer(base.c_str(), unsigned(n));
                    buffer.replace(Range(start, length), buffer.text() + from, unsigned(count));
                    std::string expected = base;
                    // substr reads from the untouched base and so supplies the separate copy.
                    expected.replace(start, length, base.substr(from, count));
                    ASSERT_EQ(std::string(buffer.text()), expected)
                        << "range " << start << ':' << length << " text " << from << ':' << count;
                    ASSERT_EQ(buffer.length(), expected.size());
                }
}

TEST(SubString, AssignmentReplacesTheSlice)
{
    struct Case {
        Range range;
        const char *text;
        const char *expected;
    } cases[] = {
        {{1, 2}, "XYZ", "aXYZd"}, {{0, 4}, "", ""},    {{4, 0}, "++", "abcd++"},
        {{0, 0}, "<", "<abcd"},   {{1, 3}, "B", "aB"},
    };
    for (const Case &c : cases) {
        String s("abcd");
        SubString slice(s, c.range);
        slice = c.text;
        EXPECT_EQ(s, c.expected);
        // The slice follows its new text: after "XYZ" replaces two characters its length is 3.
        EXPECT_EQ(slice.length(), std::strlen(c.text));
    }

    String s("abcdef");
    // The source slice lies in the string being changed: "ab" gives way to "def" in front of
    // "cdef".
    SubString(s, Range(0, 2)) = SubString(s, Range(3, 3));
    EXPECT_EQ(s, "defcdef");
    // The source is the whole string: 'e' is replaced by "defcdef", between "d" and "fcdef".
    SubString(s, Range(1, 1)) = s;
    EXPECT_EQ(s, "ddefcdeffcdef");
}

TEST(String, AppendingItsOwnText)
{
    String s("ab");
    s += s;
    EXPECT_EQ(s, "abab");
    // The source points into the string's own buffer. If appending moves the text to a larger
    // buffer, the old one must last until "bab" has been copied.
    s += s.text() + 1;
    EXPECT_EQ(s, "ababbab");
    String shared = s;
    s += shared;
    EXPECT_EQ(s, "ababbabababbab");
    EXPECT_EQ(shared, "ababbab");
}

TEST(StringBuffer, Hash)
{
    // The hash starts at 12798 and takes each character as h * 33 + c, so an empty text gives the
    // starting value.
    EXPECT_EQ(String().hash(), 12798u);
    EXPECT_EQ(String("a").hash(), 12798u * 33 + 'a');
    // Characters count as signed bytes.
    EXPECT_EQ(String("\xff").hash(), 12798u * 33 - 1);
    EXPECT_EQ(String("ab").hash(), (12798u * 33 + 'a') * 33 + 'b');
    // Long texts of every length remainder, with characters of both signs, wrap around in
    // 32 bits.
    std::string text;
    std::uint32_t h = 12798;
    for (int i = 0; i < 103; ++i) {
        // The values wrap around through both signs. No '\0' turns up before i reaches 210, so the
        // text has no embedded terminator at this length.
        const char c = char(i * 37 - 90);
        text += c;
        // Going through signed char gives the same result where plain char is unsigned. A negative
        // value turns into a large unsigned one, and adding it modulo 2^32 amounts to subtracting.
        h = h * 33 + std::uint32_t(int(static_cast<signed char>(c)));
        ASSERT_EQ(String(std::string_view(text)).hash(), h) << text.size();
    }
}

TEST(String, Searches)
{
    const String s("abcabc");
    // index starts at the given position and finds nothing at or past the end, while rindex
    // accepts a start past the end and searches from the last character. The terminator is not
    // part of the searched text, so looking for '\0' gives -1.
    struct Case {
        int found;
        int expected;
    } cases[] = {
        {s.index('b'), 1},     {s.index('b', 2), 4},  {s.index('a', 6), -1}, {s.index('a', 7), -1},
        {s.index('\0'), -1},   {s.index('x'), -1},    {s.rindex('a'), 3},    {s.rindex('c', 1000), 5},
        {s.rindex('c', 4), 2}, {s.rindex('a', 0), 0}, {s.rindex('x'), -1},   {String().index('a'), -1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].found, cases[i].expected) << "case " << i;
}

TEST(String, WhiteSpace)
{
    // Text made only of blanks counts them all as leading and none as trailing. The two counts
    // therefore do not overlap, and their sum does not exceed the length.
    struct Case {
        const char *text;
        int leading, trailing;
        const char *stripped, *strippedFront, *strippedBack;
    } cases[] = {
        {"", 0, 0, "", "", ""},
        {"   ", 3, 0, "", "", ""},
        {"ab", 0, 0, "ab", "ab", "ab"},
        {" \ta b\n ", 2, 2, "a b", "a b\n ", " \ta b"},
    };
    for (const Case &c : cases) {
        const String s(c.text);
        // Both begin at -1, which is no valid count, so a value left unset would be noticed.
        int leading = -1, trailing = -1;
        s.countBlanks(leading, trailing);
        EXPECT_EQ(leading, c.leading) << '"' << c.text << '"';
        EXPECT_EQ(trailing, c.trailing) << '"' << c.text << '"';
        EXPECT_EQ(s.strip(), c.stripped);
        EXPECT_EQ(s.strip(true, false), c.strippedFront);
        EXPECT_EQ(s.strip(false, true), c.strippedBack);
    }
    const String kept("kept");
    // With nothing to strip, the result shares the buffer and no text is copied.
    EXPECT_EQ(&kept.strip().buffer(), &kept.buffer());
}

TEST(String, WithoutBlanks)
{
    // A maxLength of -1 sets no limit. Otherwise it limits the characters kept, not those read: "
    // a b c " with 2 gives "ab". The buffer is shared only if the result equals the whole text, so
    // "ab" shares it with a limit of 2 but not with 1.
    struct Case {
        const char *text;
        int maxLength;
        const char *expected;
        bool shares;
    } cases[] = {
        {"a b", -1, "ab", false}, {"ab", -1, "ab", true},      {"ab", 1, "a", false},
        {"ab", 2, "ab", true},    {" a b c ", 2, "ab", false}, {"   ", -1, "", false},
    };
    for (const Case &c : cases) {
        const String s(c.text);
        const String result = s.withoutBlanks(c.maxLength);
        EXPECT_EQ(result, c.expected) << '"' << c.text << "\" " << c.maxLength;
        EXPECT_EQ(&result.buffer() == &s.buffer(), c.shares) << '"' << c.text << '"';
    }
}

TEST(String, ReplaceCharsAndCase)
{
    const String name("a/b:c d");
    EXPECT_EQ(name.replaceChars("/: ", '_'), "a_b_c_d");
    EXPECT_EQ(name, "a/b:c d");
    String mixed("MiXeD 1\xc9");
    // toLower changes the string it is called on, so it gets a copy and mixed keeps its capitals
    // for the next check. The byte 0xc9 is outside ASCII and stays unchanged in both directions.
    EXPECT_EQ(String(mixed).toLower(), "mixed 1\xc9");
    EXPECT_EQ(mixed.toUpper(), "MIXED 1\xc9");
}

TEST(String, TruncateOnlyShortens)
{
    String s("abcd");
    String copy = s;
    s.truncate(4);
    s.truncate(10);
    // Lengths of 4 and 10 remove nothing, so the buffer must not be split off from the copy.
    EXPECT_EQ(&s.buffer(), &copy.buffer());
    s.truncate(2);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(s.length(), 2u);
    EXPECT_EQ(copy, "abcd");
}

TEST(String, ComparisonsUseByteOrder)
{
    EXPECT_TRUE(String("abc") == String("abc"));
    EXPECT_TRUE(String("abc") != "abd");
    EXPECT_TRUE("abc" == String("abc"));
    EXPECT_TRUE(String("ab") < String("abc"));
    EXPECT_TRUE(String("B") < "a");
    EXPECT_TRUE(String("\xe9") > "z");  // bytes compare unsigned
    EXPECT_TRUE(String("b") >= "b");
    EXPECT_TRUE("a" <= String("b"));
}

// Equal texts of every length around the word sizes are equal, and one byte changed anywhere,
// the first or last of a word read among them, makes them differ.
TEST(String, EqualityLooksAtEveryByteOfEveryLength)
{
    for (unsigned length = 0; length <= 40; ++length) {
        const std::string text(length, 'k');
        const String a(text.c_str());
        EXPECT_TRUE(a == String(text.c_str())) << length;
        for (unsigned at = 0; at < length; ++at) {
            std::string changed = text;
            changed[at] = 'x';
            EXPECT_FALSE(a == String(changed.c_str())) << length << " " << at;
        }
    }
}

TEST(SubString, CompareAndCollate)
{
    String s("abcdef");
    // The slice is followed by "ef" in the same buffer. Comparison must stop at the slice's
    // length, since there is no terminator after "bcd".
    const SubString bcd(s, Range(1, 3));
    struct Case {
        const char *text;
        int sign;
    } cases[] = {{"bcd", 0}, {"bcde", -1}, {"bc", 1}, {"bce", -1}, {"bcc", 1}, {"", 1}};
    // Only the sign of a comparison is checked, not its size, so any positive or negative number
    // will do.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case &c : cases) {
        EXPECT_EQ(sign(bcd.compare(c.text)), c.sign) << c.text;
        EXPECT_EQ(sign(bcd.compare(String(c.text))), c.sign) << c.text;
        EXPECT_EQ(sign(bcd.collate(c.text)), c.sign) << c.text;
        EXPECT_EQ(sign(bcd.collate(String(c.text))), c.sign) << c.text;
    }
    const SubString bc(s, Range(1, 2));
    const SubString cde(s, Range(2, 3));
    // "bc" is the common start of both slices, and the longer one ranks higher.
    EXPECT_GT(SubString::compare(bcd, bc), 0);
    EXPECT_LT(SubString::compare(bc, bcd), 0);
    EXPECT_LT(SubString::compare(bcd, cde), 0);
    EXPECT_EQ(SubString::compare(bcd, bcd), 0);
    EXPECT_GT(SubString::collate(bcd, bc), 0);
    EXPECT_LT(SubString::collate(bcd, cde), 0);
}

TEST(String, ConcatenationForms)
{
    String s("S");
    String t("tr");
    const SubString sub(t, Range(0, 1));
    const std::pair<String, const char *> cases[] = {
        {s + t, "Str"},    {s + sub, "St"}, {s + "x", "Sx"},   {s + 'c', "Sc"},   {"x" + s, "xS"},   {'c' + s, "cS"},
        {sub + sub, "tt"}, {sub + s, "tS"}, {sub + "x", "tx"}, {sub + 'c', "tc"}, {"x" + sub, "xt"}, {'c' + sub, "ct"},
    };
    for (const auto &[result, expected] : cases) EXPECT_EQ(result, expected);
    // Two empty operands give the common empty buffer instead of a new one.
    EXPECT_EQ(&(String() + String()).buffer(), emptyBuffer());
}

TEST(String, Printing)
{
    String s("whole text");
    std::ostringstream out;
    out << s << '|' << SubString(s, Range(6, 4)) << '|' << Range(6, 4) << '|';
    // The debug form prints the slice first, then in brackets the whole string with the range as
    // start:length.
    SubString(s, Range(0, 5)).printDebug(out);
    EXPECT_EQ(out.str(), "whole text|text|6:4|whole[whole text(0:5)]");
}

TEST(String, ReadFromReadsLineByLine)
{
    std::istringstream in("first\nsecond\n\nlast");
    String s;
    in >> s;
    EXPECT_EQ(s, "first");
    in >> s;
    EXPECT_EQ(s, "second");
    // An empty line keeps the old value and fails the stream.
    in >> s;
    EXPECT_EQ(s, "second");
    EXPECT_TRUE(in.fail());
    // A failed stream refuses further reads until its state is cleared.
    in.clear();
    in >> s;
    EXPECT_EQ(s, "last");
    // "last" has no newline, so reading it runs into the end of the input. That still counts as a
    // successful read.
    EXPECT_TRUE(in.eof());
    in >> s;  // at the end: nothing happens
    EXPECT_EQ(s, "last");
}

TEST(String, ReadFromJoinsLongLines)
{
    // The lengths lie around 512 and its multiples, where a line has to be put together from
    // several reads. Reading "next" afterwards shows that the long line was consumed up to and
    // including its newline.
    for (std::size_t length : {511u, 512u, 513u, 1024u, 1500u}) {
        const std::string line(length, 'x');
        std::istringstream in(line + "\nnext\n");
        String s;
        in >> s;
        EXPECT_EQ(s.length(), length);
        EXPECT_FALSE(in.fail()) << length;
        in >> s;
        EXPECT_EQ(s, "next") << length;
    }
    // A line filling whole chunks up to the end of the input is read without failing.
    std::istringstream atEnd(std::string(512, 'y'));
    String s;
    atEnd >> s;
    EXPECT_EQ(s.length(), 512u);
    EXPECT_FALSE(atEnd.fail());
}

class ReadLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
    }
    // Closing a file made by tmpfile also deletes it.
    void TearDown() override { std::fclose(file_); }
    void write(const std::string &text)
    {
        std::fwrite(text.data(), 1, text.size(), file_);
        // The file is open for both writing and reading, and C requires a repositioning call such
        // as this between the two. It also puts the reading position at the start.
        std::rewind(file_);
    }
    std::FILE *file_ = nullptr;
};

TEST_F(ReadLine, LinesAndAnUnterminatedLastLine)
{
    const std::string longLine(1200, 'L');
    write("one\n\n" + longLine + "\nlast");
    String s("old");
    EXPECT_EQ(s.readLine(file_), 0);
    EXPECT_EQ(s, "one");
    EXPECT_EQ(s.readLine(file_), 0);
    // An empty line is a normal result here and replaces the old value, unlike with the >>
    // operator.
    EXPECT_EQ(s, "");
    EXPECT_EQ(s.readLine(file_), 0);
    EXPECT_EQ(s.view(), longLine);
    // -1 says that the input ended before a newline, not that nothing was read. The text "last"
    // still arrives, so a caller that stops at -1 without looking at the string would lose it.
    EXPECT_EQ(s.readLine(file_), -1);
    EXPECT_EQ(s, "last");
    EXPECT_EQ(s.readLine(file_), -1);
    EXPECT_EQ(s, "");
}

TEST_F(ReadLine, LineOfExactlyOneChunk)
{
    // With 511 characters the newline is the 512th. It has to be consumed with its line, or the
    // next call would report an empty line with 0 instead of the end with -1.
    const std::string line(511, 'c');
    write(line + "\n");
    String s;
    EXPECT_EQ(s.readLine(file_), 0);
    EXPECT_EQ(s.view(), line);
    EXPECT_EQ(s.readLine(file_), -1);
}

}  // namespace
}  // namespace pim
