// Rake bars follow the connectors of their generalisation: they span every drop, keep their
// type's width centred when narrower, place their labels beside the superclass connector, take
// clicks on the superclass triangle, and re-lay when a connector leaves for another bar.

#include "diagram/components/tests/classfixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::BoxNode;
using testing::ScopedSetting;

// The helpers build a generalisation around a bar placed at y 99.5. The bar is 1 high, so its
// middle is at y 100, where both kinds of connector meet it.
struct RakeTest : testing::ClassFixture {
    // A class whose top edge is at y 200, centred on the drop.
    BoxNode *subclass(float drop) { return collection.box("cad_class", FRectangle(FPoint(drop - 20, 200), 40, 30)); }
    // The connector starts at the bar and ends at the top of a new class 40 wide, so a drop at 160
    // leads to a class from 140 to 180.
    RakeConnector *drop(RakeNode *bar, float x)
    {
        return collection.generalize(bar, FPoint(x, 100), subclass(x), FPoint(x, 200));
    }
    // The connector starts at the lower edge of a class 60 wide and 40 high and ends at the bar.
    // This direction is what gives it a triangle, as its start is not a rake.
    RakeConnector *superclassAt(RakeNode *bar, float x)
    {
        BoxNode *super = collection.box("cad_class", FRectangle(FPoint(x - 30, 0), 60, 40));
        return collection.generalize(super, FPoint(x, 40), bar, FPoint(x, 100));
    }
    static float labelX(RakeNode *bar)
    {
        // Reads the first label, so the bar must have at least one.
        return static_cast<EditorLabel *>(bar->FIComponent::labels().first())->getBox().x();
    }
};

TEST_F(RakeTest, ABarSpansItsDropsAndKeepsItsWidthCentred)
{
    // The label stands to the right of the superclass connector: at 200 it is expected at 210 in
    // "OMT" and at 208 in "UML". Without a superclass the last drop counts, giving 300 and 160 in
    // "OMT", and 168 in "UML". The least width applies around the connectors: drops at 195 and 205
    // span only 10, so the bar becomes 20 wide from 190.
    const struct {
        const char *look;
        std::optional<float> super;
        std::vector<float> drops;
        float left, width, labelX;
    } cases[] = {
        {"OMT", {}, {100, 300}, 100, 200, 300},  {"OMT", {}, {160}, 150, 20, 160},
        {"UML", {}, {160}, 160, 0, 168},         {"OMT", 200, {150, 260}, 150, 110, 210},
        {"UML", 200, {150, 260}, 150, 110, 208}, {"OMT", 200, {}, 190, 20, 210},
        {"OMT", 200, {195, 205}, 190, 20, 210},  // drops inside the minimum width
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.look) + " " + std::to_string(c.drops.size()) + " drops");
        ScopedSetting look("Q5_diagram_look", c.look);
        // The bar is made at x 0, away from every expected left edge, so a bar that did not follow
        // its connectors would fail.
        RakeNode *bar = collection.rake(FPoint(0, 99.5f));
        RakeConnector *super = c.super ? superclassAt(bar, *c.super) : nullptr;
        for (float x : c.drops) {
            RakeConnector *connector = drop(bar, x);
            // Checked right after each drop is added: the bar may have changed its span, but the
            // stored start and the first drawn point must both stay above the subclass.
            EXPECT_FLOAT_EQ(connector->firstSegment()->vertex().x, x) << "drop " << x;
            EXPECT_FLOAT_EQ(connector->line()->point(0)->x, x) << "drop " << x << " is drawn vertically";
        }
        const FRectangle box = bar->drawing()->getBox();
        EXPECT_FLOAT_EQ(box.x(), c.left);
        EXPECT_FLOAT_EQ(box.width, c.width);
        EXPECT_FLOAT_EQ(box.y(), 99.5f);
        EXPECT_FLOAT_EQ(labelX(bar), c.labelX);
        // The superclass line ends at the bar, so its last point is the one that a re-lay could
        // pull aside.
        if (super) {
            EXPECT_FLOAT_EQ(super->line()->point(super->line()->pointCount() - 1)->x, *c.super);
        }
        // Empties the collection while this case's look is still set, so the next case starts
        // without the old bar and classes.
        collection.clear();
    }
}

TEST_F(RakeTest, ABarWithoutShownConnectorsKeepsItsBoxAndPlacesItsLabelsAtItsOwnX)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    RakeNode *bar = collection.rake(FPoint(40, 99.5f));
    RakeConnector *only = drop(bar, 160);
    // The drop had moved the bar from 40 to 150. Hiding it must not move the bar back, but with no
    // shown connector left the anchor is the bar's own left edge, 150, and no longer the drop's
    // 160.
    only->hide();
    const FRectangle box = bar->drawing()->getBox();
    EXPECT_FLOAT_EQ(box.x(), 150);
    EXPECT_FLOAT_EQ(box.width, 20);
    EXPECT_FLOAT_EQ(bar->anchorX(), 150);
    EXPECT_FLOAT_EQ(labelX(bar), 150);
}

TEST_F(RakeTest, AClickOnTheSuperclassTriangleSelectsTheBar)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    RakeNode *bar = collection.rake(FPoint(0, 99.5f));
    RakeConnector *super = superclassAt(bar, 200);
    drop(bar, 150);
    ASSERT_NE(super->line()->endSymbol(), nullptr);
    // The point lies 9.5 above the top of the bar, so the bar's own line cannot account for the
    // hit.
    const FPoint onTriangle(207, 90);  // the triangle hangs 20 up from the bar, 20 wide
    EXPECT_EQ(bar->contains(onTriangle), 1);
    // At the same height but 30 to the right of the superclass connector, beyond the triangle,
    // which reaches to 210.
    EXPECT_EQ(bar->contains(FPoint(230, 90)), 0);
    bar->select();
    // The bar alone is selected, although the triangle belongs to the drawing of the connector.
    ASSERT_EQ(collection.selectedNodes().count(), 1);
    EXPECT_EQ(collection.selectedNodes().first(), static_cast<EditorComponent *>(bar));
    bar->hide();
    // The superclass connector is still shown here; a hidden bar does not take clicks through its
    // triangle.
    EXPECT_EQ(bar->contains(onTriangle), 0);
}

TEST_F(RakeTest, AConnectorThatStartsAtItsBarHasNoTriangle)
{
    for (const char *look : {"OMT", "UML"}) {
        ScopedSetting setting("Q5_diagram_look", look);
        RakeNode *bar = collection.rake(FPoint(0, 99.5f));
        RakeConnector *super = superclassAt(bar, 200);
        RakeConnector *sub = drop(bar, 150);
        // The symbol changes ends with the look: at the superclass in "UML", at the bar in "OMT".
        // The drop has none in either.
        EXPECT_EQ(super->line()->startSymbol() != nullptr, std::string(look) == "UML") << look;
        EXPECT_EQ(super->line()->endSymbol() != nullptr, std::string(look) == "OMT") << look;
        EXPECT_EQ(sub->line()->startSymbol(), nullptr) << look;
        EXPECT_EQ(sub->line()->endSymbol(), nullptr) << look;
        collection.clear();
    }
}

TEST_F(RakeTest, MovingAConnectorsStartToAnotherBarReLaysBothBars)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    RakeNode *first = collection.rake(FPoint(0, 99.5f));
    RakeNode *second = collection.rake(FPoint(0, 149.5f));
    superclassAt(first, 200);
    drop(first, 150);
    RakeConnector *moved = drop(first, 260);
    // Both drops and the superclass connector are on the first bar, so it runs from 150 to 260.
    // This is asserted first so that the later change is known to come from the move.
    ASSERT_FLOAT_EQ(first->drawing()->getBox().width, 110);
    moved->connectFrom(second, FPoint(260, 150));
    // With the drop at 260 gone, the first bar runs from 150 to 210, which is 10 past the
    // superclass connector at 200, hence 60 wide. The second bar has a single connector and takes
    // the least width around it, from 250 to 270.
    EXPECT_FLOAT_EQ(first->drawing()->getBox().x(), 150);
    EXPECT_FLOAT_EQ(first->drawing()->getBox().width, 60);
    EXPECT_FLOAT_EQ(second->drawing()->getBox().x(), 250);
    EXPECT_FLOAT_EQ(second->drawing()->getBox().width, 20);
    EXPECT_FLOAT_EQ(moved->firstSegment()->vertex().x, 260);
    EXPECT_FLOAT_EQ(moved->firstSegment()->vertex().y, 150);
}

// Also where the bar's span stays as it was: the connector of a subclass that moved sideways
// must not leave the bar aslant.
TEST_F(RakeTest, ConnectorsStayVerticalWhenTheirClassesMove)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    RakeNode *bar = collection.rake(FPoint(0, 99.5f));
    RakeConnector *super = superclassAt(bar, 200);
    drop(bar, 100);
    RakeConnector *middle = drop(bar, 200);
    drop(bar, 300);
    auto *subclass = rttiCast<BoxNode>(middle->toComponent());
    // The middle subclass moves from 200 to 230, still between the drops at 100 and 300, so the
    // bar keeps its width of 200 and only the start of this connector has to follow.
    subclass->moveTo(subclass->position() + FPoint(30, 0));
    EXPECT_FLOAT_EQ(middle->firstSegment()->vertex().x, 230);
    EXPECT_FLOAT_EQ(bar->drawing()->getBox().width, 200);
    auto *superclass = rttiCast<BoxNode>(super->fromComponent());
    superclass->moveTo(superclass->position() + FPoint(150, 0));  // beyond the last drop
    // The superclass end moves from 200 to 350. The bar then runs from the first drop at 100 to 10
    // past that end, 360, and so is 260 wide; the anchor is at 360 too.
    EXPECT_FLOAT_EQ(super->line()->point(super->line()->pointCount() - 1)->x, 350);
    EXPECT_FLOAT_EQ(bar->drawing()->getBox().x(), 100);
    EXPECT_FLOAT_EQ(bar->drawing()->getBox().width, 260);
    EXPECT_FLOAT_EQ(bar->anchorX(), 360);
}

TEST_F(RakeTest, AConnectorFromABarToItselfEndsTheReLay)
{
    ScopedSetting look("Q5_diagram_look", "OMT");
    RakeNode *bar = collection.rake(FPoint(0, 99.5f));
    drop(bar, 150);
    RakeConnector *loop = collection.generalize(bar, FPoint(0, 100), bar, FPoint(300, 100));
    // Both ends of this connector are on the same bar, so hiding and showing it concerns that bar
    // twice. What counts is that the calls return; of the span, only the least width is checked.
    loop->hide();
    loop->show();
    EXPECT_TRUE(bar->drawing()->getBox().width >= 20);
}

TEST_F(RakeTest, AnOverlappingGeneralisationDrawsItsTextInTheUmlLook)
{
    ScopedSetting look("Q5_diagram_look", "UML");
    RakeNode *bar = collection.rake(FPoint(0, 99.5f), "overlap_gen");
    BoxNode *super = collection.box("cad_class", FRectangle(FPoint(170, 0), 60, 40));
    RakeConnector *line = collection.generalize(super, FPoint(200, 40), bar, FPoint(200, 100), "overlap_gen_conn");
    ASSERT_NE(line->line()->label(), nullptr);
    // Drops what was recorded while the components were made and shown, so that the text found
    // below must come from this one draw.
    device.clear();
    line->draw();
    bool drewText = false;
    for (const GrRecordedCall &call : device.calls())
        if (call.kind == GrRecordedCall::Text && call.text == "{overlapping}") drewText = true;
    EXPECT_TRUE(drewText);
}

}  // namespace
}  // namespace pim
