/*
 * Checks how composite figures place, hit-test, move, draw and delete their parts. Parts are
 * created with new and handed over through addPart, after which the composite deletes them. A row
 * also arranges its parts, when it is shown or resized rather than when a part is added, so the
 * tests show or resize it before reading positions.
 */
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grrow.h"
#include "graphics/objects/shapes/grverline.h"
#include "graphics/tests/grfixture.h"

#include <memory>

namespace pim {
namespace {

using CompositeTest = PictureTest;

// Free width is split evenly over both sides of each part. In a row of 100 at x 10, two parts of
// 20 leave 60, so 15 a side: 10 + 15 = 25, then 25 + 20 + 30 = 75. With nothing left over, the
// parts follow one another from the row's left edge, even past its right one. Vertically each is
// centred on y 30.
TEST_F(CompositeTest, RowSharesFreeWidthAndPacksOverflowingParts)
{
    struct Case {
        float rowWidth;
        float first, second;  // the parts' x
    } cases[] = {{100, 25, 75}, {40, 10, 30}, {30, 10, 30}, {10, 10, 30}};
    for (const Case &c : cases) {
        GrRow row(&picture, FPoint(10, 10), c.rowWidth, 40);
        auto *a = new GrRectangle(&picture, FPoint(0, 0), 20, 10);
        auto *b = new GrRectangle(&picture, FPoint(0, 0), 20, 30);
        row.addPart(a);
        row.addPart(b);
        row.show();
        SCOPED_TRACE(c.rowWidth);
        EXPECT_RECT(a->getBox(), c.first, 25, 20, 10);
        EXPECT_RECT(b->getBox(), c.second, 15, 20, 30);
        row.hide();
    }
}

TEST_F(CompositeTest, ResizingARowRearrangesItAndAnEmptyRowMovesNothing)
{
    GrRow row(&picture, FPoint(0, 0), 100, 20);
    auto *part = new GrRectangle(&picture, FPoint(7, 7), 20, 10);
    row.setSize(60, 40);
    row.addPart(part);
    // Adding a part does not arrange the row, so the part is still where it was created. The
    // resize then centres it: (100 - 20) / 2 = 40 and (40 - 10) / 2 = 15.
    EXPECT_RECT(part->getBox(), 7, 7, 20, 10);
    row.setSize(100, 40);
    EXPECT_RECT(part->getBox(), 40, 15, 20, 10);

    GrRow empty(&picture, FPoint(0, 0), 100, 20);
    empty.show();
    empty.setSize(50, 50);
    EXPECT_RECT(empty.getBox(), 0, 0, 50, 50);
}

TEST_F(CompositeTest, CompositeIsHitOnItsPartsAndARowAnywhereInItsBox)
{
    GrComposite composite(&picture, FPoint(0, 0), 100, 100);
    composite.addPart(new GrRectangle(&picture, FPoint(10, 10), 30, 30));
    composite.addPart(new GrVerLine(&picture, FPoint(80, 10), 0, 80));
    EXPECT_TRUE(composite.contains(FPoint(20, 20)));
    // The line has no width of its own but is still hit 5 units away. The next point lies inside
    // the composite's box but on no part, so it misses.
    EXPECT_TRUE(composite.contains(FPoint(85, 50)));
    EXPECT_FALSE(composite.contains(FPoint(60, 60)));
    // Lines attach where they leave the first part.
    EXPECT_POINT(composite.attachPoint(FLineSegment(FPoint(25, 25), FPoint(25, 300))), 25, 40);

    GrRow row(&picture, FPoint(10, 10), 100, 40);
    row.addPart(new GrRectangle(&picture, FPoint(0, 0), 10, 10));
    // The only part is nowhere near this point; the row's box from (10,10) to (110,50) decides,
    // and lines attach to that box's edge as well.
    EXPECT_TRUE(row.contains(FPoint(100, 12)));
    EXPECT_FALSE(row.contains(FPoint(100, 9)));
    EXPECT_POINT(row.attachPoint(FLineSegment(FPoint(60, 30), FPoint(60, 300))), 60, 50);
}

TEST_F(CompositeTest, MovingACompositeMovesEveryPartAndDeletingItDeletesThem)
{
    // Held by pointer so that it can be destroyed before the test ends.
    auto composite = std::make_unique<GrComposite>(&picture, FPoint(0, 0), 100, 100);
    auto *rectangle = new GrRectangle(&picture, FPoint(10, 10), 30, 30);
    auto *line = new GrVerLine(&picture, FPoint(80, 10), 0, 80);
    composite->addPart(rectangle);
    composite->addPart(line);
    composite->setPen(&pen);
    rectangle->setPen(&pen);
    line->setPen(&pen);
    composite->show();
    EXPECT_TRUE(line->isShown());
    composite->moveTo(FPoint(10, 5));
    EXPECT_RECT(composite->getBox(), 10, 5, 100, 100);
    EXPECT_RECT(rectangle->getBox(), 20, 15, 30, 30);
    EXPECT_POINT(line->segments().first()->start, 90, 15);

    // The composite draws nothing of its own; the picture draws the parts.
    device.clear();
    picture.draw(FRectangle(FPoint(0, 0), 200, 200));
    EXPECT_EQ(calls(), "rectangle (20,15) (50,45)\nsegments (90,15) (90,95)\n");
    // A full repaint draws each part once too.
    device.clear();
    picture.drawAll();
    EXPECT_EQ(calls(), "rectangle (20,15) (50,45)\nsegments (90,15) (90,95)\n");

    composite->hide();
    EXPECT_FALSE(rectangle->isShown());
    // Hidden figures stay registered with the picture: the composite and its two parts. Destroying
    // the composite removes all three, so rectangle and line must not be used after the reset.
    EXPECT_EQ(picture.objects().count(), 3);
    composite.reset();
    EXPECT_EQ(picture.objects().count(), 0);
}

}  // namespace
}  // namespace pim
