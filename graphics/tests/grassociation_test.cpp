/*
 * Checks the geometry that line figures work out for themselves and for what hangs on them: end
 * texts, a qualifier box, arrow heads and curves. The tests build figures on the fixture's
 * picture, change points or settings, and compare the resulting boxes, alignments and points with
 * worked coordinates. The last two also compare the calls collected by the recording device, so
 * the order of drawing counts there. Texts are handed to the lines by pointer and stay owned by
 * the test.
 */
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/lines/grloop.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grvbarrow.h"
#include "graphics/objects/lines/grvbmarrow.h"
#include "graphics/tests/grfixture.h"

#include <memory>
#include <vector>

namespace pim {
namespace {

// A text of a given size on the recording device: font 8 gives 4 units per character and a
// height of 10.
class SizedText : public GrText {
public:
    SizedText(GrPicture *picture, const FontColor *font, float width)
        : GrText(picture, FPoint(0, 0), font, font), width(width)
    {
        // The text is set in the body because width is initialised by then and a virtual call
        // reaches this class's minTextWidth. During the base constructor neither would hold.
        setText(String("q"));
    }
    float minTextWidth() override { return width; }
    float width;
};

class AssociationTest : public PictureTest {
protected:
    // Makes a text 20 wide and 10 high (five characters of 4 units) and leaves it in the caller's
    // vector. The returned pointer survives growth of the vector, since only the unique_ptr moves.
    // Callers declare the vector before the line, so the texts outlive it.
    GrText *text(std::vector<std::unique_ptr<GrText>> &owner)
    {
        owner.push_back(std::make_unique<GrText>(&picture, FPoint(0, 0), &font, &font));
        owner.back()->setText(String("abcde"));
        return owner.back().get();
    }

    // The point of the text's box that its alignment names.
    static FPoint alignmentPoint(const GrText &text)
    {
        // Alignments count 0, 1, 2 for start, centre and end, so half the alignment is the
        // fraction of the box to go along. A box at x 92 and 20 wide gives 92, 102 or 112.
        // Multiplying by the width first keeps the halving out of integer arithmetic.
        const FRectangle &b = text.getBox();
        float x = b.x() + b.width * text.horizontalAlignment() / 2;
        float y = b.y() + b.height * text.verticalAlignment() / 2;
        return FPoint(x, y);
    }

    FontColor font{FontSpec(String("Arial"), 0, 8, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor large{FontSpec(String("Arial"), 0, 24, 0), Color(0, 0, 0), Color(255, 255, 255)};
};

// Each text stands 8 units in from its end and 8 units off the line. Roles take the side of
// greater y on a horizontal line and of greater x on a vertical one, constraints the other side.
// Reversing the line swaps the start and end values but not these sides: the role at x 0 is at
// (8,8) in both horizontal rows.
TEST_F(AssociationTest, EndTextsFollowTheDirectionAtEachEnd)
{
    struct Case {
        FPoint from, to;
        int startRoleH, startRoleV;
        FPoint startRole;
        int startConstraintH, startConstraintV;
        FPoint startConstraint;
        int endRoleH, endRoleV;
        FPoint endRole;
        int endConstraintH, endConstraintV;
        FPoint endConstraint;
    } cases[] = {
        {{0, 0}, {100, 0}, 0, 0, {8, 8}, 0, 2, {8, -8}, 2, 0, {92, 8}, 2, 2, {92, -8}},
        {{100, 0}, {0, 0}, 2, 0, {92, 8}, 2, 2, {92, -8}, 0, 0, {8, 8}, 0, 2, {8, -8}},
        {{0, 0}, {0, 100}, 0, 0, {8, 8}, 2, 0, {-8, 8}, 0, 2, {8, 92}, 2, 2, {-8, 92}},
        {{0, 100}, {0, 0}, 0, 2, {8, 92}, 2, 2, {-8, 92}, 0, 0, {8, 8}, 2, 0, {-8, 8}},
    };
    for (const Case &c : cases) {
        std::vector<std::unique_ptr<GrText>> texts;
        GrCadAssoc line(&picture);
        line.setPen(&pen);
        // The texts are attached while the line has no points yet, so the expected positions also
        // require that appending points places texts already attached.
        line.setStartRole(text(texts));
        line.setStartConstraint(text(texts));
        line.setEndRole(text(texts));
        line.setEndConstraint(text(texts));
        line.appendPoint(c.from);
        line.appendPoint(c.to);
        auto expect = [](const GrText *t, int h, int v, const FPoint &at) {
            EXPECT_EQ(t->horizontalAlignment(), h);
            EXPECT_EQ(t->verticalAlignment(), v);
            EXPECT_POINT(alignmentPoint(*t), at.x, at.y);
        };
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        expect(line.startRole(), c.startRoleH, c.startRoleV, c.startRole);
        expect(line.startConstraint(), c.startConstraintH, c.startConstraintV, c.startConstraint);
        expect(line.endRole(), c.endRoleH, c.endRoleV, c.endRole);
        expect(line.endConstraint(), c.endConstraintH, c.endConstraintV, c.endConstraint);
        line.show();
        // Showing the line must show its attached texts too, as none of them is shown directly.
        EXPECT_TRUE(line.endConstraint()->isShown());
        line.hide();
    }
}

// The box measures the text plus 6 in each direction, but at least 36 by 24. A text 20 by 10 would
// need only 26 by 16 and gets the minimum, while a width of 40 gives 46. The box touches the
// anchor with the middle of one edge, and the line starts at the middle of the opposite edge: on
// the right, from x 50 to 86.
TEST_F(AssociationTest, QualifierBoxSitsBetweenTheAnchorAndTheLine)
{
    struct Case {
        int side;
        float textWidth;
        FRectangle box;
        FPoint firstPoint;
    } cases[] = {
        {GrQualAssoc::Right, 20, FRectangle(FPoint(50, 38), 36, 24), FPoint(86, 50)},
        {GrQualAssoc::Above, 20, FRectangle(FPoint(32, 26), 36, 24), FPoint(50, 26)},
        {GrQualAssoc::Below, 20, FRectangle(FPoint(32, 50), 36, 24), FPoint(50, 74)},
        {GrQualAssoc::Left, 20, FRectangle(FPoint(14, 38), 36, 24), FPoint(14, 50)},
        {GrQualAssoc::Right, 40, FRectangle(FPoint(50, 38), 46, 24), FPoint(96, 50)},
    };
    for (const Case &c : cases) {
        SizedText qualifier(&picture, &font, c.textWidth);
        GrQualAssoc line(&picture);
        line.setPen(&pen);
        line.appendPoint(FPoint(50, 50));
        // The far point lies both to the right and below, and stays the same in each case, so the
        // box's place is decided by setSide alone.
        line.appendPoint(FPoint(50 + 300, 50 + 200));
        line.setSide(c.side);
        line.setQualifier(&qualifier);
        SCOPED_TRACE(c.side);
        EXPECT_RECT(line.qualifierBox().getBox(), c.box.x(), c.box.y(), c.box.width, c.box.height);
        EXPECT_POINT(*line.point(0), c.firstPoint.x, c.firstPoint.y);
        // The anchor keeps the position given to the first point, although point 0 itself has been
        // pushed out to the far edge of the box.
        EXPECT_POINT(line.anchor(), 50, 50);
    }
}

TEST_F(AssociationTest, LargeQualifiersGrowTheBoxAndTheAnchorFollowsTheFirstPoint)
{
    SizedText qualifier(&picture, &large, 50);
    // The expected box height rests on this: 30 plus 6 makes 36, which centred on y 0 starts at
    // -18. The width is 50 plus 6.
    ASSERT_FLOAT_EQ(qualifier.getBox().height, 30);
    GrQualAssoc line(&picture);
    line.setPen(&pen);
    line.appendPoint(FPoint(0, 0));
    line.appendPoint(FPoint(300, 0));
    line.setQualifier(&qualifier);
    EXPECT_RECT(line.qualifierBox().getBox(), 0, -18, 56, 36);
    // The text hugs the anchor side of the box.
    EXPECT_EQ(qualifier.horizontalAlignment(), AlignStart);
    // The text starts 3 units inside the box, half of the 6 units added to its width, and is
    // centred on the anchor's y.
    EXPECT_POINT(alignmentPoint(qualifier), 3, 0);

    SizedText small(&picture, &font, 20);
    line.setQualifier(&small);
    // Moving the first point gives the new place of the anchor, not of the point. With the small
    // text the box is 36 wide again, so the point lands at 10 + 36 = 46.
    line.movePoint(line.point(0), FPoint(10, 10));
    EXPECT_POINT(line.anchor(), 10, 10);
    EXPECT_POINT(*line.point(0), 46, 10);
    // Both points at once: the first still moves the anchor.
    line.movePoints(line.point(0), FPoint(20, 10), line.point(1), FPoint(300, 10));
    EXPECT_POINT(line.anchor(), 20, 10);
    EXPECT_POINT(*line.point(0), 56, 10);
    EXPECT_POINT(*line.point(1), 300, 10);
    line.movePoint(line.point(0), FPoint(10, 10));

    // A new first point becomes the anchor; removing it hands the anchor to the next one.
    FPoint *first = line.insertPoint(FPoint(-100, 10), 0);
    EXPECT_POINT(line.anchor(), -100, 10);
    EXPECT_POINT(*first, -64, 10);
    // The next point takes over as anchor from where it stands, which is 46, the box edge it had
    // been pushed to, and not its former anchor at 10.
    line.removePoint(first);
    EXPECT_POINT(line.anchor(), 46, 10);

    line.show();
    EXPECT_TRUE(line.qualifierBox().isShown());
    EXPECT_EQ(line.qualifierBox().pen(), &pen);
    line.hide();
}

// With no box to make room for, point 0 and the anchor coincide, even after a move.
TEST_F(AssociationTest, WithoutAQualifierTheFirstPointStaysOnTheAnchor)
{
    GrQualAssoc line(&picture);
    line.appendPoint(FPoint(0, 0));
    line.appendPoint(FPoint(300, 0));
    line.movePoint(line.point(0), FPoint(10, 10));
    EXPECT_POINT(*line.point(0), 10, 10);
    EXPECT_POINT(line.anchor(), 10, 10);
}

TEST_F(AssociationTest, EventTextsSitBesideTheEndsAwayFromTheLine)
{
    std::vector<std::unique_ptr<GrText>> texts;
    GrEtdEvent event(&picture);
    event.appendPoint(FPoint(0, 50));
    event.appendPoint(FPoint(200, 50));
    GrText *start = text(texts);
    GrText *end = text(texts);
    // A vertical alignment other than the end text's centre shows that attaching a text sets only
    // its horizontal alignment. The vertical one must come through unchanged.
    start->setAlignment(AlignCentre, AlignEnd);
    event.setStartText(start);
    event.setEndText(end);
    EXPECT_EQ(start->horizontalAlignment(), AlignEnd);
    EXPECT_EQ(start->verticalAlignment(), AlignEnd);
    EXPECT_EQ(end->horizontalAlignment(), AlignStart);
    EXPECT_EQ(end->verticalAlignment(), AlignCentre);
    EXPECT_POINT(alignmentPoint(*start), -8, 50);
    EXPECT_POINT(alignmentPoint(*end), 208, 50);

    // The line now runs left from x 0, so both texts change sides: the start text goes from -8 to
    // 8 and the end text to 8 units beyond -200.
    event.movePoint(event.point(1), FPoint(-200, 50));
    EXPECT_EQ(start->horizontalAlignment(), AlignStart);
    EXPECT_EQ(end->horizontalAlignment(), AlignEnd);
    EXPECT_POINT(alignmentPoint(*start), 8, 50);
    EXPECT_POINT(alignmentPoint(*end), -208, 50);
}

using SpecialFigureTest = PictureTest;

// The figure is 30 long with a head 8 wide and 6 deep. From (10,20) the tip is at (40,20) and a
// base corner at (40 - 6, 20 + 4).
TEST_F(SpecialFigureTest, PropagationTurnsAboutItsAnchor)
{
    GrPropagation propagation(&picture, FPoint(10, 20), 30, 8, 6, &pen, &brush, true);
    EXPECT_RECT(propagation.getBox(), 10, 16, 30, 8);
    GrLabeledLine &line = propagation.line();
    EXPECT_POINT(*line.point(0), 10, 20);
    EXPECT_POINT(*line.point(1), 40, 20);
    auto *head = static_cast<GrTriangle *>(line.endSymbol());
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->width(), 8);
    EXPECT_POINT(*head->points()[0], 40, 20);
    EXPECT_POINT(*head->points()[1], 34, 24);
    EXPECT_EQ(propagation.anchorPoint(), line.point(0));

    // A quarter turn points the line towards greater y, and the box swaps its sides: 8 wide about
    // x 10, hence from 6, and 30 high.
    propagation.setDirection(FPoint(10, 20), FAngle(FAngle::pi / 2));
    EXPECT_POINT(*line.point(1), 10, 50);
    EXPECT_RECT(propagation.getBox(), 6, 20, 8, 30);

    // The target is the box's corner, not the anchor. The corner goes from (6,20) to (106,120), so
    // the points shift by 100 each way.
    propagation.moveTo(FPoint(106, 120));
    EXPECT_POINT(*line.point(0), 110, 120);
    EXPECT_POINT(*line.point(1), 110, 150);

    // The point given becomes the new anchor, wherever the figure stood before.
    propagation.setDirection(FPoint(0, 0), FAngle(0.0f));
    EXPECT_POINT(*line.point(0), 0, 0);
    EXPECT_POINT(*line.point(1), 30, 0);

    propagation.show();
    EXPECT_TRUE(line.isShown());
    EXPECT_TRUE(head->isShown());
    propagation.hide();
    EXPECT_FALSE(line.isShown());
}

// Only the first and last points shape the curve. The middle one at (20,30) neither affects the
// control points, which lie 11 either side of the chord, nor can be picked as a vertex.
TEST_F(SpecialFigureTest, LoopBulgesElevenUnitsAboutItsChord)
{
    GrLoop loop(&picture);
    loop.setPen(&pen);
    loop.appendPoint(FPoint(0, 0));
    loop.appendPoint(FPoint(20, 30));
    loop.appendPoint(FPoint(40, 0));
    const FPoint expected[] = {{0, -11}, {40, -11}, {40, 11}, {0, 11}};
    ASSERT_EQ(loop.curvePoints().count(), 4);
    for (int i = 0; i < 4; i++) EXPECT_POINT(*loop.curvePoints()[i], expected[i].x, expected[i].y);
    EXPECT_TRUE(loop.contains(FPoint(20, 10.9f)));
    EXPECT_FALSE(loop.contains(FPoint(20, 11.5f)));
    EXPECT_EQ(loop.vertexAt(FPoint(20, 30)), nullptr);
    EXPECT_RECT(loop.boundingBox(), 0, -11, 40, 22);
    loop.show();
    loop.draw();
    EXPECT_EQ(calls(), "bezier (0,-11) (40,-11) (40,11) (0,11)\n");
}

TEST_F(SpecialFigureTest, VersionTreeArrowsAreDrawnThoughNeverShownOrHit)
{
    // Neither arrow gets a show call, yet both must appear when their area is repainted.
    GrVbArrow arrow(&picture, FPoint(0, 0), FPoint(0, 100));
    arrow.setPen(&pen);
    arrow.setBrush(&brush);
    // The head's base lies 10 behind the tip and 3.5 to either side. The tip is repeated to close
    // the outline.
    const FPoint head[] = {{0, 100}, {-3.5f, 90}, {3.5f, 90}, {0, 100}};
    for (int i = 0; i < 4; i++) EXPECT_POINT(*arrow.head()[i], head[i].x, head[i].y);
    EXPECT_FALSE(arrow.contains(FPoint(0, 50)));

    GrVbMArrow merge(&picture, FPoint(0, 200), FPoint(100, 200));
    merge.setPen(&pen);
    merge.setBrush(&brush);
    EXPECT_POINT(*merge.curve()[1], 20, 220);
    EXPECT_FALSE(merge.contains(FPoint(20, 220)));
    // The head comes along the curve's last stretch, from the middle point to the tip; its lower
    // base corner reaches just above the chord.
    EXPECT_RECT(merge.boundingBox(), 0, 199.029846f, 100, 20.970154f);

    // Each damaged area touches the bounds of one arrow only, so each clip holds that arrow's
    // three calls. The device rounds -3.5 to -3 and 3.5 to 4, which makes the recorded head look
    // lopsided.
    picture.addDamage(FRectangle(FPoint(-10, 40), 20, 20));
    picture.addDamage(FRectangle(FPoint(0, 195), 50, 10));
    manager.runTasks();
    EXPECT_EQ(calls(), "clip (-10,40) (10,60)\n"
                       "line (0,0) (0,100)\n"
                       "lines (0,100) (-3,90) (4,90) (0,100)\n"
                       "fillPolygon (0,100) (-3,90) (4,90) (0,100)\n"
                       "unclip\n"
                       "clip (0,195) (50,205)\n"
                       "bezier (0,200) (20,220) (100,200)\n"
                       "lines (100,200) (91,206) (89,199) (100,200)\n"
                       "fillPolygon (100,200) (91,206) (89,199) (100,200)\n"
                       "unclip\n");

    device.clear();
    // Erasing repeats the three calls of each arrow in the background colour. Fills carry it in
    // the brush, the other calls in the pen.
    arrow.erase();
    merge.erase();
    ASSERT_EQ(device.calls().size(), 6u);
    for (const GrRecordedCall &call : device.calls())
        EXPECT_TRUE(call.kind == GrRecordedCall::FilledPolygon ? call.brush.color == picture.background()
                                                               : call.pen.color == picture.background());
}

}  // namespace
}  // namespace pim
