// The label tokens: what each recognises at a position, the range it then covers, and that
// failures change nothing.
#include "diagram/components/knowledge/tests/tokenfactory.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

using namespace std::string_literals;

// Matches label tokens against texts and checks the result, the moved position and the range that
// the token remembers. A row names its token for makeToken; match then takes the position by
// reference, returns 0 and moves it past the piece, or returns -1 and leaves it alone. The range
// from start and length is what matchedText and strippedText later cut out of the text, so these
// calls must follow the match and be given the same text. The remaining tests reuse one token over
// several matches, where the range of an earlier success outlives a failure.
struct TokenCase {
    const char *token;
    int skipBlanks;
    std::string text;
    unsigned position;
    int result;
    unsigned newPosition;  // the position given when the match fails
    int start;  // -1: nothing matched
    int length;
    std::string matched;
    const char *stripped;  // of names only
};

// Many pieces may be left open or cut short and still match: "[x > 0" is a whole guard, and
// "e(,a)" matches as an event but covers only "e(". A sequence expression is stricter, as "1.2[i"
// fails. An action needs ":=" or "=" to go on to a second part, so "x : f" covers just "x ", while
// the colon ending "target :" is covered. Numbers skip blanks even in the row that says 0, because
// makeToken does not hand skipBlanks to LabNumber.
const TokenCase tokenCases[] = {
    // The empty text: what needs a character fails, events, actions and action lists cover nothing.
    {"ident", 1, "", 0, -1, 0, -1, -1, "", ""},
    {"number", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"punct:(", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"constraint:abstract", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"cond", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"predguard", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"seqexpr", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"send:0", 1, "", 0, -1, 0, -1, -1, "", nullptr},
    {"event:0", 1, "", 0, 0, 0, 0, 0, "", nullptr},
    {"action:0", 1, "", 0, 0, 0, 0, 0, "", nullptr},
    {"actionlist:0", 1, "", 0, 0, 0, 0, 0, "", nullptr},
    // Names.
    {"ident", 1, "  abc  ", 0, 0, 7, 0, 7, "  abc  ", "abc"},
    {"ident", 1, "a b:c", 0, 0, 3, 0, 3, "a b", "ab"},
    {"ident", 1, "a b:c", 4, 0, 5, 4, 1, "c", "c"},
    {"ident", 1, "a:b", 1, -1, 1, -1, -1, "", ""},
    {"ident: ,", 1, "x y,z", 0, 0, 3, 0, 3, "x y", "xy"},
    {"ident", 0, "  abc", 0, 0, 5, 0, 5, "  abc", "abc"},  // without skipping, leading blanks are name
    {"ident::()[],/^", 1, "e1\ne2", 0, 0, 5, 0, 5, "e1\ne2", "e1e2"},
    {"ident::()[],/^\n", 1, "e1\ne2", 0, 0, 3, 0, 3, "e1\n", "e1"},
    {"ident", 1, "ab"s + '\0' + "cd", 0, 0, 2, 0, 2, "ab", "ab"},  // a zero byte ends a scan
    {"ident", 1, "ab"s + '\0' + "cd", 2, -1, 2, -1, -1, "", ""},
    {"ident", 1, "abc", 3, -1, 3, -1, -1, "", ""},
    {"ident", 1, "\xc3\xa9t\xe9\xff", 0, 0, 5, 0, 5, "\xc3\xa9t\xe9\xff", "\xc3\xa9t\xe9\xff"},
    {"ident", 1, "a\xa0\x85", 0, 0, 3, 0, 3, "a\xa0\x85", "a\xa0\x85"},  // 0xa0 and 0x85 are no blanks
    // Numbers and punctuation.
    {"number", 0, " 42 x", 0, 0, 4, 0, 4, " 42 ", nullptr},
    {"number", 1, "x42", 0, -1, 0, -1, -1, "", nullptr},
    {"punct:(", 1, " ( a", 0, 0, 3, 0, 3, " ( ", nullptr},
    {"punct:(", 0, " (", 0, -1, 0, -1, -1, "", nullptr},
    {"punct:(", 1, "(", 1, -1, 1, -1, -1, "", nullptr},
    {"punct:", 1, "a", 1, -1, 1, -1, -1, "", nullptr},  // the zero character is never there
    // Constraints and guards.
    {"constraint:abstract", 1, "{ abstract }", 0, 0, 12, 0, 12, "{ abstract }", nullptr},
    {"constraint:abstract", 1, "{abs}", 0, 0, 4, 0, 4, "{abs", nullptr},
    {"constraint:abstract", 1, "{abstract", 0, 0, 9, 0, 9, "{abstract", nullptr},
    {"constraint:abstract", 1, "x{abstract}", 0, -1, 0, -1, -1, "", nullptr},
    {"cond", 1, "[x > 0", 0, 0, 6, 0, 6, "[x > 0", nullptr},
    {"cond", 1, "[a]b", 0, 0, 3, 0, 3, "[a]", nullptr},
    {"cond", 1, "[ab"s + '\0' + "]", 0, 0, 3, 0, 3, "[ab", nullptr},
    // Events, actions, send clauses and action lists.
    {"event:0", 1, "e(a, b", 0, 0, 6, 0, 6, "e(a, b", nullptr},
    {"event:0", 1, "e ( a ) x", 0, 0, 8, 0, 8, "e ( a ) ", nullptr},
    {"event:0", 1, "(a)", 0, 0, 0, 0, 0, "", nullptr},
    {"event:0", 1, "e(,a)", 0, 0, 2, 0, 2, "e(", nullptr},
    {"event:0", 1, "e1\ne2", 0, 0, 3, 0, 3, "e1\n", nullptr},
    {"event:1", 1, "e1\ne2", 0, 0, 5, 0, 5, "e1\ne2", nullptr},
    {"event:0", 1, "abc", 3, 0, 3, 3, 0, "", nullptr},  // at the end: nothing, inside the text
    {"event:0", 1, "abc", 4, -1, 4, -1, -1, "", nullptr},  // beyond it: no match
    {"action:0", 1, "x := f(y)", 0, 0, 9, 0, 9, "x := f(y)", nullptr},
    {"action:0", 1, "x = f(y)", 0, 0, 8, 0, 8, "x = f(y)", nullptr},
    {"action:0", 1, "x : f", 0, 0, 2, 0, 2, "x ", nullptr},
    {"action:0", 1, "target :", 0, 0, 8, 0, 8, "target :", nullptr},
    {"action:0", 1, "f(y)", 0, 0, 4, 0, 4, "f(y)", nullptr},
    {"send:0", 1, "t.e(a)", 0, 0, 6, 0, 6, "t.e(a)", nullptr},
    {"send:0", 1, "e(a)", 0, 0, 1, 0, 1, "e", nullptr},
    {"send:0", 1, ".e(a)", 0, 0, 5, 0, 5, ".e(a)", nullptr},
    {"actionlist:0", 1, "a, b := c(d), e", 0, 0, 15, 0, 15, "a, b := c(d), e", nullptr},
    {"actionlist:0", 1, "a, b / c", 0, 0, 5, 0, 5, "a, b ", nullptr},
    // The predecessors and sequence expressions of messages.
    {"predguard", 1, "A1, B2 / 3: m", 0, 0, 7, 0, 7, "A1, B2 ", nullptr},
    {"predguard", 1, "3: m", 0, -1, 0, -1, -1, "", nullptr},
    {"predguard", 1, "/ m", 0, 0, 0, 0, 0, "", nullptr},
    {"seqexpr", 1, "1.2[i:=1..n]: m", 0, 0, 12, 0, 12, "1.2[i:=1..n]", nullptr},
    {"seqexpr", 1, "x := y", 0, -1, 0, -1, -1, "", nullptr},
    {"seqexpr", 1, "[a]:", 0, 0, 3, 0, 3, "[a]", nullptr},
    {"seqexpr", 1, "1.2[i", 0, -1, 0, -1, -1, "", nullptr},
};

TEST(LabToken, RecognisesItsPieceAtThePositionAndCoversItsRange)
{
    for (const TokenCase &expected : tokenCases) {
        SCOPED_TRACE(std::string(expected.token) + " on \"" + expected.text + "\" at " +
                     std::to_string(expected.position));
        // A new token for each row, since a token keeps its last range; only one that has never
        // matched shows -1 for start and length after a failure.
        std::unique_ptr<LabToken> token = makeToken(expected.token, expected.skipBlanks);
        // Built from a view, which carries its length, because some rows hold a zero byte in the
        // middle of the text. Passing c_str() would end the text there.
        const String text(std::string_view(expected.text));
        // A copy, because match changes its argument and the row is const.
        unsigned position = expected.position;
        EXPECT_EQ(token->match(text, position), expected.result);
        EXPECT_EQ(position, expected.newPosition);
        EXPECT_EQ(token->start(), expected.start);
        EXPECT_EQ(token->length(), expected.length);
        EXPECT_EQ(token->matchedText(text).view(), expected.matched);
        // Only "ident" rows may set stripped, even to an empty string. The static_cast below is
        // unchecked, so a non-null value in a row of another kind would treat a different token as
        // a LabIdent.
        if (expected.stripped) {
            EXPECT_EQ(static_cast<LabIdent &>(*token).strippedText(text), expected.stripped);
        }
    }
}

TEST(LabToken, AFailedMatchKeepsTheRangeOfTheLastOne)
{
    LabIdent name(1);
    const String text("ab:");
    unsigned position = 0;
    ASSERT_EQ(name.match(text, position), 0);
    // The position now stands on the ":", a default delimiter, so no name can start here. The
    // range 0 to 2 from the first match has to survive, and strippedText still reads "ab".
    EXPECT_EQ(name.match(text, position), -1);
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(name.start(), 0);
    EXPECT_EQ(name.length(), 2);
    EXPECT_EQ(name.strippedText(text), "ab");
    // A range read on a shorter text stays inside it.
    EXPECT_EQ(name.matchedText("a"), "a");
}

TEST(LabConstraint, SaysWhetherTheLastMatchSpeltTheWholeKeyword)
{
    LabConstraint constraint(1, "abstract");
    const String whole("{ abstract } {abs}");
    unsigned position = 0;
    ASSERT_EQ(constraint.match(whole, position), 0);
    EXPECT_EQ(constraint.matched(), 1);
    // The abbreviation "{abs" also matches with 0, so the return value cannot tell it from the
    // full keyword; matched() does. A caller has to ask for it before the next successful match
    // replaces the answer.
    ASSERT_EQ(constraint.match(whole, position), 0);
    EXPECT_EQ(constraint.matched(), 0);
    EXPECT_EQ(position, 17u);  // the "}" stays
    // The position is on the "}" at 17, and a constraint must begin with "{", so this match fails.
    EXPECT_EQ(constraint.match(whole, position), -1);
    EXPECT_EQ(constraint.matched(), 0);
}

TEST(LabToken, SplitsACommaListIntoNames)
{
    const String text(" Order , order_line,,item ");
    // Only the comma delimits here, so blanks belong to the range of a name and strippedText
    // removes them: " Order " covers 7 characters and yields "Order".
    LabIdent name(1, String(","));
    LabPunctuation comma(1, ',');
    std::vector<std::string> names;
    unsigned position = 0;
    do {
        // The result must be tested before the name is taken. Between the two commas, at position
        // 20, the match fails and the token still holds the range of "order_line", which would
        // otherwise be added twice. The loop goes on regardless, since only a missing comma ends
        // the list.
        if (name.match(text, position) == 0) names.emplace_back(name.strippedText(text).view());
    } while (comma.match(text, position) == 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Order", "order_line", "item"}));
    // The last name takes the trailing blank with it, so the position ends at 26, the length of
    // the text. A smaller value would mean that something was left unread.
    EXPECT_EQ(position, text.length());
}

}  // namespace
}  // namespace pim
