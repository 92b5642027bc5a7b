/*
 * Checks how a row or column of dialog children is measured and placed, using plain numbers and no
 * windows. Each table row holds a layout's settings, its children, the client size and the places
 * expected; one parameterised test builds the layout, computes the natural size, collects the
 * places that layOut() reports and compares them in order. Separate tests cover the natural size
 * itself and a layout without children.
 */
#include "gui/kernel/dlglayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pim {
namespace {

struct LayoutCase {
    // Serves as the printed parameter and as the failure message, so it should say which rule the
    // row checks.
    const char *what;
    DlgLayout::Axis axis;
    int spaceType;
    bool sizeEqual;
    std::vector<DlgLayoutItem> items;
    int clientWidth, clientHeight;
    // One entry per child, in child order, as x, y, width, height.
    std::vector<DlgPlacement> expected;
};

// The stretch factor is set for both directions, so the same helper serves rows and columns.
// FILLED, the default, fills the space across the axis only: in a row 31 high a 10-pixel child
// becomes 31 high but keeps its width.
DlgLayoutItem item(int width, int height, int stretch = 0, int justification = FILLED)
{
    DlgLayoutItem result;
    result.naturalWidth = width;
    result.naturalHeight = height;
    result.horStretch = result.verStretch = stretch;
    result.justification = justification;
    return result;
}

// The margin applies on each side. A width of 10 with margin 2 needs a slot of 14; when that slot
// is cut to 1, the window starts at 2 and the next child at 1.
DlgLayoutItem shrinking(int width, int height, int shrink, int margin = 0)
{
    DlgLayoutItem result = item(width, height);
    result.horShrink = shrink;
    result.horMargin = margin;
    return result;
}

constexpr auto Row = DlgLayout::Axis::Horizontal;
constexpr auto Column = DlgLayout::Axis::Vertical;

// Must stay above the table, whose rows copy it while the file's globals are initialised in order.
// In 300 pixels the three leave 150 free. EVEN makes four gaps of 150 / 4, cut to 37, so x is 37,
// 124, 211. LREVEN makes two gaps of 75, so 0, 125, 250. INTERVAL centres the children on
// multiples of 300 / 4 = 75, so 50, 125, 200. Stretch factors 10, 10, 20 share the same 150 as 37,
// 37, 75, and the odd pixel stays unused.
std::vector<DlgLayoutItem> three50 = {item(50, 20), item(50, 20), item(50, 20)};

// The worked figures of a 300-pixel row of three 50-pixel children, and the edges around them.
const LayoutCase layoutCases[] = {
    {"NONE", Row, SPACE_NONE, false, three50, 300, 20, {{0, 0, 50, 20}, {50, 0, 50, 20}, {100, 0, 50, 20}}},
    {"EVEN", Row, SPACE_EVEN, false, three50, 300, 20, {{37, 0, 50, 20}, {124, 0, 50, 20}, {211, 0, 50, 20}}},
    {"LREVEN", Row, SPACE_LREVEN, false, three50, 300, 20, {{0, 0, 50, 20}, {125, 0, 50, 20}, {250, 0, 50, 20}}},
    {"INTERVAL", Row, SPACE_INTERVAL, false, three50, 300, 20, {{50, 0, 50, 20}, {125, 0, 50, 20}, {200, 0, 50, 20}}},
    {"LCR", Row, SPACE_LCR, false, three50, 300, 20, {{0, 0, 50, 20}, {50, 0, 50, 20}, {125, 0, 50, 20}}},
    {"stretch 10 10 20 leaves no gaps",
     Row,
     SPACE_EVEN,
     false,
     {item(50, 20, 10), item(50, 20, 10), item(50, 20, 20)},
     300,
     20,
     {{0, 0, 87, 20}, {87, 0, 87, 20}, {174, 0, 125, 20}}},
    {"before the first size: natural sizes, no gaps, INTERVAL on the left edge",
     Row,
     SPACE_INTERVAL,
     false,
     three50,
     0,
     0,
     {{-25, 0, 50, 20}, {-25, 0, 50, 20}, {-25, 0, 50, 20}}},
    {"no shrink factors: the last reach past the edge",
     Row,
     SPACE_NONE,
     false,
     three50,
     100,
     20,
     {{0, 0, 50, 20}, {50, 0, 50, 20}, {100, 0, 50, 20}}},
    {"a shrunk slot is at least 1 pixel, the window inside it the slot less the margins",
     Row,
     SPACE_NONE,
     false,
     {shrinking(10, 20, 10, 2), shrinking(100, 20, 0)},
     40,
     20,
     {{2, 0, -3, 20}, {1, 0, 100, 20}}},
    {"LREVEN with one child leaves it at the left",
     Row,
     SPACE_LREVEN,
     false,
     {item(50, 20)},
     300,
     20,
     {{0, 0, 50, 20}}},
    {"LREVEN with two puts them at both edges",
     Row,
     SPACE_LREVEN,
     false,
     {item(50, 20), item(50, 20)},
     300,
     20,
     {{0, 0, 50, 20}, {250, 0, 50, 20}}},
    {"EVEN with one centres it", Row, SPACE_EVEN, false, {item(50, 20)}, 300, 20, {{125, 0, 50, 20}}},
    {"sizeEqual: every slot the widest",
     Row,
     SPACE_NONE,
     true,
     {item(40, 20), item(60, 20), item(50, 20)},
     180,
     20,
     {{0, 0, 60, 20}, {60, 0, 60, 20}, {120, 0, 60, 20}}},
    {"justification across the row",
     Row,
     SPACE_NONE,
     false,
     {item(10, 10, 0, CENTER), item(10, 10, 0, TOP), item(10, 10, 0, BOTTOM), item(10, 10, 0, FILLED)},
     40,
     31,
     {{0, 10, 10, 10}, {10, 0, 10, 10}, {20, 21, 10, 10}, {30, 0, 10, 31}}},
    {"a column stacks from the top and leaves the rest free",
     Column,
     SPACE_NONE,
     false,
     {item(30, 10), item(20, 15, 0, RIGHT)},
     50,
     100,
     {{0, 0, 50, 10}, {30, 10, 20, 15}}},
    {"huge and negative factors: negative ones count as 0, the space shared never overflows",
     Row,
     SPACE_NONE,
     false,
     {item(10, 10, 2147483647), item(10, 10, 2147483647), item(10, 10, -5)},
     130,
     10,
     {{0, 0, 60, 10}, {60, 0, 60, 10}, {120, 0, 10, 10}}},
    {"a column grows its stretching child",
     Column,
     SPACE_NONE,
     false,
     {item(30, 10), item(30, 10, 5)},
     30,
     100,
     {{0, 0, 30, 10}, {0, 10, 30, 90}}},
};

// A case prints as its name, so that its test's name stays the same from build to build.
void PrintTo(const LayoutCase &layoutCase, std::ostream *out)
{
    *out << layoutCase.what;
}

class LayoutCaseTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCaseTest, PlacesEveryChild)
{
    const LayoutCase &layoutCase = GetParam();
    DlgLayout layout(layoutCase.axis);
    layout.spaceType = layoutCase.spaceType;
    // Must be set before computeNaturalSize(), which reads it.
    layout.sizeEqual = layoutCase.sizeEqual;
    int count = int(layoutCase.items.size());
    layout.computeNaturalSize(layoutCase.items, count);
    std::vector<DlgPlacement> placed;
    layout.layOut(layoutCase.items, count, layoutCase.clientWidth, layoutCase.clientHeight,
                  [&](int index, const DlgPlacement &place) {
                      // The number of places collected so far is the index due next, so a skipped,
                      // repeated or reordered child shows up here.
                      EXPECT_EQ(index, int(placed.size()));
                      placed.push_back(place);
                  });
    // Must be an ASSERT: the loop below indexes both vectors by the same number.
    ASSERT_EQ(placed.size(), layoutCase.expected.size()) << layoutCase.what;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const DlgPlacement &got = placed[index], &want = layoutCase.expected[index];
        EXPECT_EQ(got, want) << layoutCase.what << ", child " << index << ": " << got.x << "," << got.y << " "
                             << got.width << "x" << got.height;
    }
}

// Test names may hold only letters, digits and underscores, which the descriptions do not keep to,
// so the row number is used. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Figures, LayoutCaseTest, testing::ValuesIn(layoutCases),
                         [](const testing::TestParamInfo<LayoutCase> &info) { return std::to_string(info.index); });

TEST(DlgLayout, NaturalSizeCountsMarginsAndSizeEqual)
{
    DlgLayout row(DlgLayout::Axis::Horizontal);
    std::vector<DlgLayoutItem> items = {item(40, 10), item(60, 30), item(50, 20)};
    items[0].horMargin = 3;
    items[0].verMargin = 4;
    row.computeNaturalSize(items, 3);
    // Widths add up with the margins: 40 + 2 * 3 + 60 + 50 = 156. The height is the tallest
    // child's, 30, as the first needs only 10 + 2 * 4 = 18.
    EXPECT_EQ(row.naturalWidth, 156);
    EXPECT_EQ(row.naturalHeight, 30);
    row.sizeEqual = true;
    row.computeNaturalSize(items, 3);
    // Every slot is as wide as the widest, 3 * 60. The size is computed anew because changing the
    // flag alone does not update it.
    EXPECT_EQ(row.naturalWidth, 180);

    DlgLayout column(DlgLayout::Axis::Vertical);
    column.computeNaturalSize(items, 3);
    EXPECT_EQ(column.naturalWidth, 60);
    // In a column the heights add up, 18 + 30 + 20 = 68, and the widest child sets the width.
    EXPECT_EQ(column.naturalHeight, 68);
    // Neither layout was given a spaceType here, so these are the defaults, which differ by axis.
    EXPECT_EQ(column.spaceType, SPACE_NONE);
    EXPECT_EQ(row.spaceType, SPACE_LREVEN);
}

TEST(DlgLayout, NoChildrenPlacesNothing)
{
    DlgLayout row(DlgLayout::Axis::Horizontal);
    std::vector<DlgLayoutItem> none;
    // With a count of 0 the callback must not run at all; one call would fail the test.
    row.layOut(none, 0, 100, 100, [](int, const DlgPlacement &) { FAIL(); });
}

}  // namespace
}  // namespace pim
