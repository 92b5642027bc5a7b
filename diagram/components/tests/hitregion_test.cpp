// Where a component may answer a hit test, laid on a grid's cells: pieces meet the cells they
// cross and no others, and what lies nowhere on the grid is laid everywhere.

#include "diagram/components/framework/hitregion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace pim {
namespace {

std::vector<HitRegion::Cell> cellsOf(const HitRegion &region, std::size_t limit = 4096)
{
    std::vector<HitRegion::Cell> cells;
    EXPECT_TRUE(region.cellsMet(100, limit, cells));
    return cells;
}

TEST(HitRegionTest, ALongSlantingLineMeetsTheCellsAlongItNotThoseOfItsBox)
{
    HitRegion region;
    region.addLine(FPoint(50, 50), FPoint(9950, 9950), 10);
    const std::vector<HitRegion::Cell> cells = cellsOf(region);
    // The diagonal of 100 by 100 cells and its neighbours on either side, not 10,000.
    EXPECT_GE(cells.size(), 100u);
    EXPECT_LE(cells.size(), 400u);
    EXPECT_TRUE(region.holds(FPoint(5000, 5009)));
    EXPECT_FALSE(region.holds(FPoint(5000, 5040)));
}

TEST(HitRegionTest, ABoxMeetsEveryCellItTouchesAndHoldsWhatItsRectangleAdmits)
{
    HitRegion region;
    region.add(FRectangle(FPoint(-50, 150), 200, 100));
    const std::vector<HitRegion::Cell> cells = cellsOf(region);
    // Columns -1 to 1 and rows 1 to 2, grown by the slack into no further cell.
    EXPECT_EQ(cells.size(), 6u);
    for (const FPoint &inside : {FPoint(-50, 150), FPoint(150, 250), FPoint(0, 200)}) {
        EXPECT_TRUE(region.holds(inside));
        const HitRegion::Cell cell = HitRegion::cellAt(inside, 100);
        EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end());
    }
    EXPECT_FALSE(region.holds(FPoint(160, 200)));
}

TEST(HitRegionTest, PiecesOffTheGridOrOverTooManyCellsLieEverywhere)
{
    const float infinite = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const struct {
        const char *what;
        FRectangle box;
    } cases[] = {
        {"an infinite width", FRectangle(FPoint(0, 0), infinite, 10)},
        {"a coordinate that is not a number", FRectangle(FPoint(nan, 0), 10, 10)},
        {"a coordinate far off the grid", FRectangle(FPoint(1e30f, 0), 10, 10)},
        {"a box over more cells than the limit", FRectangle(FPoint(0, 0), 10000, 10000)},
    };
    for (const auto &c : cases) {
        HitRegion region;
        region.add(c.box);
        std::vector<HitRegion::Cell> cells;
        EXPECT_FALSE(region.cellsMet(100, 4096, cells)) << c.what;
    }
}

}  // namespace
}  // namespace pim
