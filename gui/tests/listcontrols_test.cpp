// The list and text controls' figures apart from any window: natural sizes from given metrics,
// the selection range of a text, the top that shows an entry, and the search of texts in turn.

#include "gui/controls/mscombobox.h"
#include "gui/controls/msdropdwnlist.h"
#include "gui/controls/msmultilinetext.h"
#include "gui/controls/mstextlist.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ListControls, NaturalSizes)
{
    // Rows are 13 high, and 6 is the unit of the least list width. A list 10 wide is raised to 5 ×
    // 6 = 30 before 16 and 10 are added, while one of 80 is kept. Eight entries give nine rows of
    // height.
    TextMetrics metrics{13, 6, 20, 2};
    int width = 0, height = 0;
    MsMultiLineText::naturalSizeFor(5, 20, metrics, 7, 16, width, height);
    EXPECT_EQ(width, 168);  // 20 columns of 1.2 × 7 pixels
    EXPECT_EQ(height, 16 + 5 * 13);
    MsMultiLineText::naturalSizeFor(1, 3, metrics, 5, 16, width, height);
    EXPECT_EQ(width, 18);  // 18.000000000000004 truncated
    MsTextList::naturalSizeFor(8, 10, metrics, 16, width, height);
    EXPECT_EQ(width, 5 * 6 + 16 + 10);
    EXPECT_EQ(height, 9 * 13);
    MsTextList::naturalSizeFor(3, 80, metrics, 16, width, height);
    EXPECT_EQ(width, 80 + 16 + 10);
    MsDropDwnList::naturalSizeFor(50, metrics, 16, width, height);
    EXPECT_EQ(width, 76);
    EXPECT_EQ(height, 2 * (13 + 2));
    MsComboBox::naturalSizeFor(8, 50, metrics, 16, width, height);
    EXPECT_EQ(height, 9 * 13 + 5);
}

TEST(ListControls, SelectionRangeOfAText)
{
    // A negative count selects to the end, and a count that is too large is clipped there. A start
    // below 0 or at or past the end selects nothing, except that an empty text accepts {0, -1} as
    // the range 0 to 0. The last row would overflow an int if start and count were simply added.
    struct {
        int start, count, length;
        bool selects;
        int from, to;
    } cases[] = {
        {0, -1, 5, true, 0, 5}, {2, 100, 5, true, 2, 5},        {7, 1, 5, false, 0, 0},  {5, 1, 5, false, 0, 0},
        {1, -4, 5, true, 1, 5}, {1, 2, 5, true, 1, 3},          {-1, 2, 5, false, 0, 0}, {0, -1, 0, true, 0, 0},
        {0, 1, 0, false, 0, 0}, {3, 2147483647, 5, true, 3, 5},
    };
    for (auto &c : cases) {
        int from = 0, to = 0;
        EXPECT_EQ(MsMultiLineText::selectionRange(c.start, c.count, c.length, from, to), c.selects) << c.start;
        if (c.selects) {
            EXPECT_EQ(from, c.from) << c.start << " " << c.count;
            EXPECT_EQ(to, c.to) << c.start << " " << c.count;
        }
    }
    // Only the pair "\r\n" becomes a line feed; a lone "\r" stays.
    EXPECT_EQ(MsMultiLineText::withLineFeeds("a\r\nb\rc\n\r\n").toStdString(), "a\nb\rc\n\n");
}

TEST(ListControls, TopThatShowsAnEntry)
{
    // -1 means the top may stay. With top 0 and 8 rows, entry 9 needs no move, and 10 gives 10 - 9
    // = 1. An entry above the top becomes the top itself.
    struct {
        int index, top, rows, newTop;
    } cases[] = {{9, 0, 8, -1}, {12, 0, 8, 3}, {10, 0, 8, 1}, {2, 5, 8, 2}, {5, 5, 8, -1}, {0, 0, 8, -1}};
    for (auto &c : cases) EXPECT_EQ(MsTextList::topToShow(c.index, c.top, c.rows), c.newTop) << c.index;
}

TEST(ListControls, TextsFoundInTurn)
{
    // Each search goes on after the last hit and wraps, so three times "a" finds 0, 2, 0. A miss
    // adds nothing and starts the search over, so the second "b" finds 1 again and not 4.
    QStringList entries{"a", "b", "a", "c", "b"};
    struct {
        QStringList texts;
        std::vector<int> found;
    } cases[] = {
        {{"c", "a"}, {3, 0}}, {{"a", "a", "a"}, {0, 2, 0}}, {{"b", "missing", "b"}, {1, 1}}, {{"A"}, {}}, {{}, {}},
    };
    for (auto &c : cases)
        EXPECT_EQ(MsTextList::matchesInTurn(entries, c.texts), c.found) << c.texts.join(',').toStdString();
    EXPECT_EQ(MsTextList::matchesInTurn({}, {"a"}), std::vector<int>());
    EXPECT_EQ(indexOfPrefix({"Apple", "banana"}, "BAN"), 1);
    EXPECT_EQ(indexOfPrefix({"Apple", "banana"}, ""), 0);
    EXPECT_EQ(indexOfPrefix({"Apple"}, "x"), -1);
}

}  // namespace
}  // namespace pim
