// Customisation objects and levels: the level index operations, the "visible" bits, the scope
// test against the client context's position and the fields of a TextLine.

#include "customize/modules/custlevelhandler.h"
#include "customize/views/custobjobject.h"
#include "customize/modules/textline.h"
#include "repository/content/levelpath.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// The depth must lie between 0 and 6, as there are six names and no check; 2 gives ACME and
// billing.
LevelPath pathOfDepth(int depth)
{
    LevelPath path;
    const char *names[] = {"ACME", "billing", "cfg:1", "ph.Analysis", "ledger.Sub", "a/b.cad"};
    for (int i = 0; i < depth; ++i) path.append(String(names[i]));
    return path;
}

TEST(CustLevelHandlerTest, IndexesDepthsAndNeighboursFollowTheTable)
{
    struct Row {
        // Depths 1 to 5 give the index one lower, while the empty path and a path of depth 6 both
        // give 6.
        int depth, levelOf;
    } const rows[] = {{0, 6}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}};
    for (const Row &row : rows) EXPECT_EQ(CustLevelHandler::levelOf(pathOfDepth(row.depth)), row.levelOf) << row.depth;
    // Undoes levelOf for the indexes 0 to 4; 5, 6 and -1 have no depth and give 0.
    const int depthOf[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {6, 0}, {-1, 0}};
    for (const auto &row : depthOf) EXPECT_EQ(CustLevelHandler::depthOf(row[0]), row[1]) << row[0];
    // The step from 4 goes to 6 and passes over 5, and 6 ends the chain with 0.
    const int next[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 6}, {6, 0}};
    for (const auto &row : next) EXPECT_EQ(CustLevelHandler::next(row[0]), row[1]) << row[0];
    EXPECT_EQ(CustLevelHandler::nextDepth(3), 4);
    EXPECT_EQ(CustLevelHandler::nextDepth(6), 6);
    // A path too short names "NONE" there.
    EXPECT_EQ(CustLevelHandler::sameAtDepth(pathOfDepth(2), pathOfDepth(3), 3), 0);
    // Both paths end before depth 4, so they count as the same there, unlike the pair above, where
    // only one is too short.
    EXPECT_EQ(CustLevelHandler::sameAtDepth(pathOfDepth(2), pathOfDepth(2), 4), 1);
    // Index 2 stands for depth 3, where both paths have "cfg:1"; what follows in the longer path
    // does not matter.
    EXPECT_EQ(CustLevelHandler::sameAt(pathOfDepth(3), pathOfDepth(5), 2), 1);
}

TEST(CustomizeObjectTest, VisibleTakesFiveElementsAndOnlyEverClearsBits)
{
    // In the row with "{0 x} yes 1 01 1" the elements "{0 x}" and "01" clear their bits and "yes"
    // does not, while the text keeps the words as they were given.
    struct Row {
        const char *value;
        const char *bits;
        const char *text;
    } const rows[] = {
        {"1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},  // four elements: nothing changes
        {"0 1 1 1 1 0", "1 1 1 1 1", "1 1 1 1 1"},  // six elements: nothing changes
        {"0 1 1 1 0", "0 1 1 1 0", "0 1 1 1 0"},  // hidden at the corporate and the system
        {"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},   {"{0 x} yes 1 01 1", "0 1 1 0 1", "{0 x} yes 1 01 1"},
        {"{unbalanced", "1 1 1 1 1", "1 1 1 1 1"},
    };
    for (const Row &row : rows) {
        // Each row needs a new object, since bits cleared by one row would stay cleared for the
        // next.
        CustObjObject object;
        object.setVisible(String(row.value));
        EXPECT_EQ(object.visibleBits(), row.bits) << row.value;
        EXPECT_EQ(object.visibleText(), row.text) << row.value;
    }
    CustObjObject object;
    object.setVisible(String("0 1 1 1 0"));
    // The second call replaces the text but cannot set the cleared bits again, so text and bits
    // differ from here on.
    object.setVisible(String("1 1 1 1 1"));
    EXPECT_EQ(object.visibleBits(), "0 1 1 1 0");
    EXPECT_EQ(object.visibleText(), "1 1 1 1 1");
    // Depth 1 has index 0 and meets the cleared first bit, depth 2 has index 1 and meets a set
    // one. The empty path has index 6 and is judged by the last bit, which is cleared.
    EXPECT_EQ(object.isVisible(pathOfDepth(1)), 0);
    EXPECT_EQ(object.isVisible(pathOfDepth(2)), 1);
    EXPECT_EQ(object.isVisible(pathOfDepth(0)), 0);
}

TEST(CustomizeObjectTest, ScopeKeepsAtMostFourListsAndCountsAsKnown)
{
    CustObjObject object;
    // The result 1 says that the attribute is known, not that the value was taken: five lists
    // leave the scope empty.
    EXPECT_EQ(object.setAttribute("scope", "a b c d e"), 1);
    EXPECT_TRUE(object.scope().empty());
    EXPECT_EQ(object.setAttribute("scope", "{*} {cfg other}"), 1);
    ASSERT_EQ(object.scope().size(), 2u);
    EXPECT_EQ(object.scope()[1].size(), 2u);
    EXPECT_EQ(object.setAttribute("readOnly", "7"), 1);
    EXPECT_EQ(object.readOnly(), 7);
    // An attribute this class does not know gives 0.
    EXPECT_EQ(object.setAttribute("browserType", "x"), 0);
}

TEST(TextLineTest, AQuotedFieldLosesItsQuotes)
{
    const TextLine line(String("first \"two words\" third"));
    EXPECT_EQ(line.field(0), "first");
    EXPECT_EQ(line.field(1), "two words");
    EXPECT_EQ(line.field(2), "third");
    // A single quote mark has no partner, so it stays part of the field.
    EXPECT_EQ(TextLine(String("\"")).field(0), "\"");
    // The two spaces enclose an empty field, which is left out of the count.
    EXPECT_EQ(TextLine(String("a  b")).nonEmptyFields().size(), 2u);
}

}  // namespace
}  // namespace pim
