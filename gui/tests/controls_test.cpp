// The controls' figures apart from any window: sizes from given metrics, the slider's scale,
// the number fields' conversions, the splitter's layout and drag, the panel's grid.

#include "gui/containers/msnamedgroup.h"
#include "gui/containers/msnotebook.h"
#include "gui/containers/msoneof.h"
#include "gui/containers/mssplitter.h"
#include "gui/containers/msviewport.h"
#include "gui/controls/mscontrolpanel.h"
#include "gui/controls/msfloatfield.h"
#include "gui/controls/msintfield.h"
#include "gui/controls/mslabel.h"
#include "gui/controls/msradiogroup.h"
#include "gui/controls/msslider.h"
#include "gui/kernel/mnemonictext.h"
// After the toolkit headers: Qt's keyword macros must not reach the containers.
#include "gui/controls/charsetvalidator.h"

#include <gtest/gtest.h>

#include <climits>

namespace pim {
namespace {

// A line height of 13 and a character width of 6 lead the metrics; the sizes expected below are
// built on them.
const TextMetrics metrics{13, 6, 20};

TEST(Controls, MnemonicRule)
{
    // A new text with its own mark is kept as it is. Otherwise the current text's mnemonic letter
    // is marked in the new text if it occurs there. The match minds case: "Open file" has an f but
    // no F, so it stays unmarked. A trailing & marks no letter, so "End&" passes nothing on.
    struct {
        const char *current, *text, *kept;
    } cases[] = {{"&File", "&Name", "&Name"},
                 {"&File", "Folder", "&Folder"},
                 {"&File", "Open file", "Open file"},
                 {"", "Plain", "Plain"},
                 {"End&", "Done", "Done"}};
    for (auto &c : cases) EXPECT_EQ(MnemonicText::keepingMnemonic(c.current, c.text), c.kept) << c.current;
    EXPECT_EQ(MnemonicText::withoutMnemonic("A&&B"), "A&B");
    EXPECT_EQ(MnemonicText::withMnemonic("Options", 'p'), "O&ptions");
    // A letter that is not in the text still removes the old mark, so the result has no mnemonic
    // at all.
    EXPECT_EQ(MnemonicText::withMnemonic("O&ptions", 'z'), "Options");
    EXPECT_EQ(MnemonicText::mnemonicOf("O&ptions"), 'p');
    EXPECT_EQ(MnemonicText::mnemonicOf("End&"), 0);
}

TEST(Controls, LabelGroupAndRadioSizes)
{
    int width = 0, height = 0;
    // A text width of 0 does not give an empty label: it gets room for twelve characters, 72
    // pixels. A real text gets two character widths more than its own, 50 + 12 = 62.
    MsLabel::naturalSizeFor(0, metrics, width, height);
    EXPECT_EQ(width, 12 * 6);
    EXPECT_EQ(height, 13);
    MsLabel::naturalSizeFor(50, metrics, width, height);
    EXPECT_EQ(width, 62);
    // With no child the title sets the width, 40 + 20, and the height is two lines, 2 * 13.
    MsNamedGroup::naturalSizeFor(40, 0, 0, metrics, width, height);
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 26);
    // The wider of title and child counts, so 100 + 20; the child's height comes on top of the two
    // lines, 50 + 26.
    MsNamedGroup::naturalSizeFor(40, 100, 50, metrics, width, height);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 76);
    int x = 0, y = 0;
    // The place must agree with the natural size above: 200 - 180 = 20 and 100 - 74 = 26 are the
    // same allowances that were added there.
    MsNamedGroup::childPlaceFor(200, 100, metrics, x, y, width, height);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 19);
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 74);
    int texts[] = {20, 30};
    MsRadioGroup::ButtonPlace places[2];
    // An indicator taller than the font's line sets the rows; a margin of 2 goes all round.
    const MsRadioGroup::ButtonLook tall{15, 2};
    // In a row each button takes its text, the indicator of 15 and 3 more: 20 + 18 = 38 and 30 +
    // 18 = 48. The row is 15 + 2 * 2 = 19 high, which beats the line height of 13.
    MsRadioGroup::planButtons(true, texts, 2, metrics, tall, places, width, height);
    EXPECT_EQ(places[0].x, 2);
    EXPECT_EQ(places[0].y, 2);
    EXPECT_EQ(places[1].x, 2 + 38);
    EXPECT_EQ(places[1].height, 19);
    EXPECT_EQ(width, 2 + 38 + 48 + 2);
    EXPECT_EQ(height, 2 + 19 + 2);
    // In a column the widest button alone sets the width, 48, and the heights add up.
    MsRadioGroup::planButtons(false, texts, 2, metrics, tall, places, width, height);
    EXPECT_EQ(places[0].x, 2);
    EXPECT_EQ(places[1].y, 2 + 19);
    EXPECT_EQ(width, 2 + 48 + 2);
    EXPECT_EQ(height, 2 + 2 * 19 + 2);
    // A small one leaves the font's line height.
    MsRadioGroup::planButtons(false, texts, 2, metrics, {9, 1}, places, width, height);
    EXPECT_EQ(places[1].y, 1 + 13);
    EXPECT_EQ(height, 1 + 2 * 13 + 1);
}

TEST(Controls, OneOfAndNotebookSizes)
{
    DlgLayoutItem items[2];
    items[0].naturalWidth = 100;
    items[0].naturalHeight = 40;
    items[1].naturalWidth = 60;
    items[1].naturalHeight = 80;
    int width = 0, height = 0;
    // Width and height are each the largest over the items, so they may come from different ones:
    // 100 from the first, 80 from the second.
    MsOneOf::naturalSizeFor(items, 2, width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);
    // A margin counts on both sides: 50 + 2 * 3 = 56.
    items[1].horMargin = 3;
    items[1].naturalWidth = 50;
    MsOneOf::naturalSizeFor(items + 1, 1, width, height);
    EXPECT_EQ(width, 56);
    MsOneOf::naturalSizeFor(items, 0, width, height);
    EXPECT_EQ(width + height, 0);
    // With true the page rectangle grows to the whole notebook: 2 * 2 for the frame in both
    // directions, and 22 more in height for the tabs. With false the same figures are taken off
    // again, so the two calls must stay exact inverses.
    QRect whole = MsNoteBook::adjustRect(true, QRect(0, 0, 200, 160), 22, 2);
    EXPECT_EQ(whole.width(), 204);
    EXPECT_EQ(whole.height(), 186);
    EXPECT_EQ(MsNoteBook::adjustRect(false, QRect(0, 0, 204, 186), 22, 2), QRect(2, 24, 200, 160));
}

TEST(Controls, SliderScale)
{
    struct {
        float min, max, step;
        // The count is cut off, not rounded: 0.1f lies slightly above 0.1, so ten steps would pass
        // 1 and only 9 fit, just as 10 / 3 gives 3. A step of zero or less, a maximum below the
        // minimum, or a quotient too large for an int (1e30 / 1e-30) gives 0.
        int steps;
    } scales[] = {{0, 0, 1, 0}, {0, 1, 0.125f, 8}, {0, 1, 0.1f, 9}, {0, 100, 1, 100},     {0, 10, 3, 3},
                  {0, 1, 0, 0}, {0, 1, -1, 0},     {1, 0, 0.1f, 0}, {0, 1e30f, 1e-30f, 0}};
    for (auto &s : scales) EXPECT_EQ(MsSlider::stepCount(s.min, s.max, s.step), s.steps) << s.max << " " << s.step;
    EXPECT_EQ(MsSlider::positionOf(0.5, 0, 0.125f, 8), 4);
    EXPECT_EQ(MsSlider::valueAt(4, 0, 1, 8), 0.5);
    EXPECT_EQ(MsSlider::positionOf(9, 0, 3, 3), 3);
    // The last position gives the maximum itself, 10, though three steps of 3 reach only 9.
    // Otherwise the end of such a scale could not be chosen.
    EXPECT_EQ(MsSlider::valueAt(3, 0, 10, 3), 10);
    EXPECT_EQ(MsSlider::valueAt(9, 0, 1, 9), 1);
    // With 0 steps there is nothing to divide by, so the minimum is returned whatever the
    // position.
    EXPECT_EQ(MsSlider::valueAt(5, 2, 1, 0), 2);
    // Values outside the scale are held at its ends, positions 0 and 10.
    EXPECT_EQ(MsSlider::positionOf(50, 0, 1, 10), 10);
    EXPECT_EQ(MsSlider::positionOf(-5, 0, 1, 10), 0);
}

TEST(Controls, NumberConversions)
{
    // Leading blanks and one sign are read, then digits up to the first other character. A second
    // sign leaves no digits and gives 0. Numbers that do not fit stop at INT_MAX or INT_MIN
    // instead of wrapping round.
    struct {
        const char *text;
        int value;
    } ints[] = {{" -12", -12},
                {"+", 0},
                {"--12 ", 0},
                {"", 0},
                {"12ab", 12},
                {"99999999999999999999", INT_MAX},
                {"-99999999999", INT_MIN},
                {"2147483647", INT_MAX},
                {"x", 0}};
    for (auto &c : ints) EXPECT_EQ(MsIntField::convert(c.text), c.value) << c.text;
    // An exponent is read, -1.5 * 100, and the x after it ends the number without spoiling it.
    EXPECT_EQ(MsFloatField::convert(" -1.5e2x"), -150.0f);
    EXPECT_EQ(MsFloatField::convert("0.1"), 0.1f);
    EXPECT_EQ(MsFloatField::convert("+.5"), 0.5f);
    EXPECT_EQ(MsFloatField::convert("--1"), 0.0f);
    EXPECT_EQ(MsFloatField::convert("abc"), 0.0f);
    EXPECT_EQ(MsFloatField::format(0.1f), "0.100000");
    EXPECT_EQ(MsFloatField::format(-2.5), "-2.500000");
    EXPECT_EQ(MsIntField::format(-7), "-7");
}

TEST(Controls, CharacterFilters)
{
    // A hyphen at the start of the set stands for itself; between two characters, as in 0-9, it
    // makes a range.
    CharSetValidator ints("-+0-9 ", nullptr), reals("-+0-9. ", nullptr);
    // Only the characters are checked, not the form: "--12 " passes here although
    // MsIntField::convert() makes 0 of it.
    EXPECT_TRUE(ints.accepts("--12 "));
    EXPECT_FALSE(ints.accepts("1x"));
    EXPECT_FALSE(ints.accepts("1."));
    EXPECT_TRUE(reals.accepts("-1.5"));
    EXPECT_FALSE(reals.accepts("1e5"));
    EXPECT_FALSE(ints.accepts(QString::fromUtf8("1\xc3\xa9")));
    // The doubled backslash is one in the string. It makes the hyphen literal, and a-c after it is
    // still a range.
    std::bitset<256> escaped = CharSetValidator::parseSet("\\-a-c");
    EXPECT_TRUE(escaped.test('-') && escaped.test('b') && !escaped.test('d'));
}

TEST(Controls, SplitterLayoutAndDrag)
{
    MsSplitter::Pane panes[] = {{0, 100, 0}, {0, 50, 0}, {0, 80, 0}};
    MsSplitter::Place places[3];
    // On a first layout the panes take their natural sizes, the second figure, with bars of 3
    // between them: 100 + 3 + 50 + 3 = 156. The last pane gets what is left, 300 - 156 = 144, not
    // its own 80.
    MsSplitter::planPanes(panes, 3, 300, 3, true, places);
    EXPECT_EQ(places[0].paneAt, 0);
    EXPECT_EQ(places[0].paneSize, 100);
    EXPECT_EQ(places[1].barAt, 100);
    EXPECT_EQ(places[1].paneAt, 103);
    EXPECT_EQ(places[1].paneSize, 50);
    EXPECT_EQ(places[2].barAt, 153);
    EXPECT_EQ(places[2].paneAt, 156);
    EXPECT_EQ(places[2].paneSize, 144);
    // A drag of 20 to the right: the first pane grows, the second shrinks, the third stays.
    MsSplitter::Pane dragged[] = {{120, 100, 0}, {30, 50, 0}, {144, 80, 0}};
    // With false the current sizes, the first figure, are used. 120 + 3 puts the second pane at
    // 123, and 123 + 30 + 3 keeps the third at 156, since the drag moved 20 from one neighbour to
    // the other.
    MsSplitter::planPanes(dragged, 3, 300, 3, false, places);
    EXPECT_EQ(places[1].paneAt, 123);
    EXPECT_EQ(places[2].paneAt, 156);
    EXPECT_EQ(places[2].paneSize, 144);
    // The third figure is a margin on both sides: 300 - 2 * 2 = 296.
    MsSplitter::Pane one[] = {{0, 10, 2}};
    MsSplitter::planPanes(one, 1, 300, 3, true, places);
    EXPECT_EQ(places[0].paneAt, 2);
    EXPECT_EQ(places[0].paneSize, 296);
    // A drag can take no more than the shrinking neighbour has: up to 50 to the right, up to 100
    // to the left.
    EXPECT_EQ(MsSplitter::clampDrag(100, 50, 20), 20);
    EXPECT_EQ(MsSplitter::clampDrag(100, 50, 80), 50);
    EXPECT_EQ(MsSplitter::clampDrag(100, 50, -150), -100);
    // The feedback bar stays one bar width inside both ends, from 3 to 300 - 3 = 297.
    EXPECT_EQ(MsSplitter::clampFeedback(-40, 300, 3), 3);
    EXPECT_EQ(MsSplitter::clampFeedback(900, 300, 3), 297);
}

TEST(Controls, PanelGrid)
{
    int columns = 0, rows = 0;
    // The 2 counts rows when the flag is true and columns when it is false. The other count is
    // rounded up so that the fifth control finds a place: 5 / 2 gives 3.
    MsControlPanel::gridFor(true, 5, 2, columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
    MsControlPanel::gridFor(false, 5, 2, columns, rows);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 3);
    // A count of zero or less is taken as 1, so there is no division by zero.
    MsControlPanel::gridFor(true, 4, 0, columns, rows);
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(rows, 1);
    MsControlPanel::gridFor(false, 3, -2, columns, rows);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(rows, 3);
}

TEST(Controls, ViewportScrolling)
{
    using Step = MsViewport::Step;
    // A 300 x 200 child behind a client of 83 x 83 (100 x 100 less the bars and the frame).
    struct Case {
        // Extent of the child, size of the visible page, current position. The last position is
        // extent less page, 300 - 83 = 217, and each result is held between 0 and that: a page on
        // from 200 would reach 283 and stops at 217. A line step is 5 pixels.
        MsViewport::Axis axis;
        Step step;
        // Counts for TRACK alone; the other rows leave it 0.
        int tracked;
        int position;
    } cases[] = {
        {{300, 83, 0}, Step::LINE_ON, 0, 5},
        {{300, 83, 5}, Step::LINE_BACK, 0, 0},
        {{300, 83, 2}, Step::LINE_BACK, 0, 0},
        {{300, 83, 0}, Step::PAGE_ON, 0, 83},
        {{300, 83, 200}, Step::PAGE_ON, 0, 217},
        {{200, 83, 117}, Step::LINE_ON, 0, 117},
        {{300, 83, 100}, Step::PAGE_BACK, 0, 17},
        {{300, 83, 0}, Step::TRACK, 150, 150},
        {{300, 83, 0}, Step::TRACK, 999, 217},
        {{300, 83, 40}, Step::OTHER, 0, 40},
        {{50, 83, 0}, Step::PAGE_ON, 0, 0},
        {{0, 0, 0}, Step::LINE_ON, 0, 0},
        {{INT_MAX, INT_MAX - 1, 0}, Step::PAGE_ON, 0, 1},
    };
    for (const Case &test : cases)
        EXPECT_EQ(MsViewport::stepped(test.axis, test.step, test.tracked), test.position)
            << test.axis.extent << " " << test.axis.page << " " << test.axis.position;
    EXPECT_EQ(MsViewport::lastPosition({200, 83, 0}), 117);
    // A child smaller than the client cannot scroll: 50 - 83 would be negative, so the last
    // position is 0.
    EXPECT_EQ(MsViewport::lastPosition({50, 83, 0}), 0);
}

}  // namespace
}  // namespace pim
