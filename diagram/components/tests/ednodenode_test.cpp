// Activation boxes and terminations, on a plain host and on lifelines: a box stays within its
// host (centred on it by resize mode 5), follows it, carries the message ends it captured by
// the vertical part of its moves (a nested box also those on the lifeline), and a termination
// sits at the bottom of its lifeline, drags the lifeline when dragged elsewhere, and follows
// every change of it, moving it never.

#include "diagram/components/framework/ednodenode.h"
#include "diagram/components/sequence/objecttermination.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/components/tests/sequencefixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace pim {
namespace {

using testing::BoxNode;

struct HostFixture : testing::CollectionFixture {
    // A lifeline 10 wide from y 50 to y 450 at x 100.
    HostFixture() : host(collection.box("etd_object", FRectangle(FPoint(100, 50), 10, 400))) {}

    template <class Node> Node *onHost(EditorComponent *on, const char *type, const FRectangle &box)
    {
        auto *node = new Node(&collection, CompKnowledgeDB::findCompFact(type),
                              new GrRectangle(&collection, box.origin, box.width, box.height), on);
        node->takePlacement();
        node->show();
        return node;
    }
    EdNodeNode *activation(EditorComponent *on, const FRectangle &box)
    {
        return onHost<EdNodeNode>(on, "in_scope_region", box);
    }
    // A message from a free node to the host, ending at the point.
    EditorConnector *messageTo(EditorComponent *to, const FPoint &end)
    {
        BoxNode *sender = collection.box("etd_object", FRectangle(FPoint(0, end.y - 5), 10, 10));
        return collection.connect("etd_event", FPoint(10, end.y), sender, to, end);
    }

    BoxNode *host;
};

struct LimitCase {
    const char *type;
    float askedX, askedY;
    float x, y;
};

TEST_F(HostFixture, AMoveStaysWithinTheHostAndCentresOnItByResizeModeFive)
{
    const LimitCase cases[] = {
        {"in_scope_region", 102, 440, 102.5f, 430},  // 5 wide, centred on 100..110
        {"in_scope_region", 300, 10, 102.5f, 50},
        {"object_termination", 101, 200, 101, 200},  // resize mode 0: x as asked
        {"object_termination", 40, 200, 100, 200},
        {"object_termination", 300, 200, 105, 200},
    };
    for (const LimitCase &c : cases) {
        auto *node = onHost<EdNodeNode>(host, c.type, FRectangle(FPoint(100, 100), 5, 20));
        node->moveTo(FPoint(c.askedX, c.askedY));
        EXPECT_EQ(node->position(), FPoint(c.x, c.y)) << c.type << " asked " << c.askedX << "," << c.askedY;
        EXPECT_EQ(node->wantedPosition(), FPoint(c.askedX, c.askedY));
        delete node;
    }
}

TEST_F(HostFixture, ANodeHigherThanItsHostLiesAtTheBottomUnlessAskedAboveTheTop)
{
    auto *node = onHost<EdNodeNode>(host, "object_termination", FRectangle(FPoint(100, 100), 5, 500));
    node->moveTo(FPoint(100, 60));
    EXPECT_EQ(node->position().y, -50);  // 450 - 500
    node->moveTo(FPoint(100, 0));
    EXPECT_EQ(node->position().y, 50);
}

TEST_F(HostFixture, ABoxFollowsItsHostAtItsOffset)
{
    EdNodeNode *box = activation(host, FRectangle(FPoint(102.5f, 100), 5, 90));
    host->moveTo(FPoint(200, 80));
    EXPECT_EQ(box->position(), FPoint(202.5f, 130));
    EXPECT_EQ(box->offset(), FPoint(2.5f, 50));
}

TEST_F(HostFixture, MovingABoxCarriesTheCapturedEndsVerticallyOnly)
{
    EdNodeNode *box = activation(host, FRectangle(FPoint(102.5f, 100), 5, 90));
    EditorConnector *inside = messageTo(host, FPoint(100, 150));
    EditorConnector *outside = messageTo(host, FPoint(100, 300));
    box->connectedNodesChanged();
    EXPECT_TRUE(box->capturedEnds().contains(inside));
    EXPECT_FALSE(box->capturedEnds().contains(outside));
    box->moveTo(FPoint(102.5f, 130));
    EXPECT_EQ(inside->endPoint(), FPoint(100, 180));
    EXPECT_EQ(outside->endPoint(), FPoint(100, 300));
}

struct LifelineBoxTest : testing::SequenceFixture {
    LifelineBoxTest() : sender(object(300, "s:Shop")), lifeline(object(100)) {}

    EvTraceObject *sender;
    EvTraceObject *lifeline;  // 3 wide at x 100, from y 100 to y 300
};

TEST_F(LifelineBoxTest, ATerminationSitsAtTheBottomCentreAndIgnoresMovesBeforeItsFirstShow)
{
    auto *cross =
        rttiCast<ObjectTermination>(collection.newConnectedNode("object_termination", FPoint(5, 5), lifeline));
    cross->moveTo(FPoint(40, 40));
    EXPECT_EQ(cross->position(), FPoint(5, 5));
    EXPECT_EQ(lifeline->position(), FPoint(100, 100));
    cross->show();
    EXPECT_EQ(cross->placed(), 1);
    EXPECT_EQ(cross->position(), FPoint(86.5f, 300));  // 30 wide, centred on the line's end
    EXPECT_EQ(cross->extentBox(), FRectangle());
    cross->placeAt(FPoint(10, 10));
    EXPECT_EQ(cross->position(), FPoint(86.5f, 300));
}

struct LifelineChange {
    const char *change;
    FRectangle box;  // the lifeline's new box; empty: the cross is dragged by (10, 5)
    FRectangle lifelineAfter;
    FPoint crossAfter;
};

TEST_F(LifelineBoxTest, ATerminationFollowsEveryChangeOfItsLifelineAndDragsItOnlyWhenDragged)
{
    const LifelineChange changes[] = {
        {"dragged", FRectangle(), FRectangle(FPoint(110, 105), 3, 200), FPoint(96.5f, 305)},
        {"moved", FRectangle(FPoint(150, 120), 3, 200), FRectangle(FPoint(150, 120), 3, 200), FPoint(136.5f, 320)},
        {"lengthened", FRectangle(FPoint(100, 100), 3, 240), FRectangle(FPoint(100, 100), 3, 240), FPoint(86.5f, 340)},
        {"shortened", FRectangle(FPoint(100, 100), 3, 150), FRectangle(FPoint(100, 100), 3, 150), FPoint(86.5f, 250)},
        {"top and height", FRectangle(FPoint(100, 150), 3, 150), FRectangle(FPoint(100, 150), 3, 150),
         FPoint(86.5f, 300)},
    };
    for (const LifelineChange &c : changes) {
        lifeline->setBox(FRectangle(FPoint(100, 100), 3, 200));
        ObjectTermination *cross = termination(lifeline);
        if (c.box.width == 0)
            cross->moveTo(cross->position() + FPoint(10, 5));
        else
            lifeline->setBox(c.box);
        EXPECT_EQ(lifeline->boundingBox(), c.lifelineAfter) << c.change;
        EXPECT_EQ(cross->position(), c.crossAfter) << c.change;
        EXPECT_EQ(cross->position(), cross->terminationPoint()) << c.change;
        delete cross;
    }
}

TEST_F(LifelineBoxTest, OfTwoSelectedBoxesTheLaterSkipsAnEndTheEarlierHolds)
{
    EdNodeNode *earlier = activation(lifeline, 150);  // 150 to 240
    EdNodeNode *later = activation(lifeline, 170);  // 170 to 260
    EventConnector *call = message(sender, lifeline, 200);
    earlier->select();
    later->select();
    later->connectedNodesChanged();
    EXPECT_TRUE(later->capturedEnds().contains(call));  // the earlier one holds nothing yet
    earlier->connectedNodesChanged();
    EXPECT_TRUE(earlier->capturedEnds().contains(call));
    later->connectedNodesChanged();
    EXPECT_FALSE(later->capturedEnds().contains(call));
}

TEST_F(LifelineBoxTest, ANestedBoxCarriesTheLifelinesEndsWithinIt)
{
    EdNodeNode *outer = activation(lifeline, 120);  // 120 to 210
    auto *inner = rttiCast<EdNodeNode>(collection.newConnectedNode("in_scope_region", FPoint(0, 140), outer));
    inner->takePlacement();
    inner->show();
    inner->setBox(FRectangle(FPoint(0, 140), 5, 40));
    inner->moveTo(FPoint(0, 140));  // 140 to 180, within the outer box
    EXPECT_EQ(inner->position(), FPoint(101.5f, 140));  // from the outer box's centre, beside it
    EventConnector *inside = message(sender, lifeline, 160);
    EventConnector *below = message(sender, lifeline, 200);  // in the outer box only
    inner->connectedNodesChanged();
    EXPECT_TRUE(inner->capturedEnds().contains(inside));
    EXPECT_FALSE(inner->capturedEnds().contains(below));
    inner->moveTo(FPoint(99, 165));  // down by 25, still within the outer box
    EXPECT_EQ(inside->endPoint(), FPoint(101.5f, 185));
    EXPECT_EQ(below->endPoint(), FPoint(101.5f, 200));
    inner->moveTo(FPoint(99, 400));  // limited to the outer box: 170, so 5 further
    EXPECT_EQ(inner->position(), FPoint(101.5f, 170));
    EXPECT_EQ(inside->endPoint(), FPoint(101.5f, 190));
}

TEST_F(LifelineBoxTest, ABoxFollowsItsLifelineAndKeepsItsMessagesOnIt)
{
    EdNodeNode *box = activation(lifeline, 150);
    EventConnector *call = message(sender, lifeline, 200);
    box->connectedNodesChanged();
    lifeline->moveTo(FPoint(140, 130));  // 40 right, 30 down
    EXPECT_EQ(box->position(), FPoint(139, 180));
    EXPECT_EQ(call->endPoint(), FPoint(141.5f, 230));
}

// A lifeline adopted from another (a replaced one) takes its line's box; its own activation box
// and the box on that stay where they lay on it.
TEST_F(LifelineBoxTest, AnAdoptedLifelineKeepsItsBoxesAtTheirPlacesOnIt)
{
    EdNodeNode *box = activation(lifeline, 150);
    EdNodeNode *nested = activation(box, 170);
    const FPoint boxOffset = box->position() - lifeline->position();
    const FPoint nestedOffset = nested->position() - lifeline->position();
    EvTraceObject *stored = object(500, "b:Bank", 260);
    stored->moveTo(FPoint(500, 140));
    EXPECT_EQ(lifeline->adoptGeometry(stored), 0);
    EXPECT_EQ(lifeline->boundingBox(), stored->boundingBox());
    EXPECT_EQ(box->position() - lifeline->position(), boxOffset);
    EXPECT_EQ(nested->position() - lifeline->position(), nestedOffset);
}

// An activation box that counts how often a lifeline asks it whether it covers an end's level:
// once for every end level with it that the lifeline clips (the others it does not reach). It
// can change something else while it is asked, as what an end's move carries along might.
class CountingBox : public EdNodeNode {
public:
    using EdNodeNode::EdNodeNode;
    int contains(const FPoint &point) override
    {
        ++asked;
        if (auto then = std::exchange(whenAsked, nullptr)) then();
        return EdNodeNode::contains(point);
    }

    int asked = 0;
    std::function<void()> whenAsked;  // once, at the next ask
};

struct EndRefreshTest : testing::SequenceFixture {
    // Ten messages from the sender, at 320, 340, .. 500; a counting box from 400 to 490 last
    // on a lifeline 3 wide at x 100; both lifelines reach from y 100 down to 700.
    EndRefreshTest() : sender(object(300, "s:Shop", 600)), lifeline(object(100, "a:Order", 600))
    {
        for (int k = 0; k < 10; ++k) calls.push_back(message(sender, lifeline, 320 + 20 * k));
        box = new CountingBox(&collection, CompKnowledgeDB::findCompFact("in_scope_region"),
                              new GrRectangle(&collection, FPoint(99, 400), 5, 90), lifeline);
        box->takePlacement();
        box->show();
        box->asked = 0;
    }
    FPoint drawnEnd(int k) const { return *calls[k]->line()->points().last(); }
    static std::vector<FPoint> pointsOf(const EventConnector *connector)
    {
        std::vector<FPoint> points;
        for (const FPoint *point : connector->line()->points()) points.push_back(*point);
        return points;
    }

    EvTraceObject *sender;
    EvTraceObject *lifeline;
    std::vector<EventConnector *> calls;
    CountingBox *box;
};

TEST_F(EndRefreshTest, AMovedLifelineClipsEachOfItsEndsOnceWithItsBoxesInPlace)
{
    lifeline->moveTo(lifeline->position() + FPoint(40, 0));
    EXPECT_EQ(box->asked, 5);  // the ends at 400 to 480
    EXPECT_EQ(box->position(), FPoint(139, 400));
    for (int k : {0, 3}) EXPECT_EQ(drawnEnd(k), FPoint(141.5f, 320 + 20 * k));
    for (int k : {4, 8}) EXPECT_EQ(drawnEnd(k), FPoint(144, 320 + 20 * k));  // the box's right side
    EXPECT_EQ(drawnEnd(9), FPoint(141.5f, 500));
}

TEST_F(EndRefreshTest, AMovedBoxClipsAgainOnlyTheEndsLevelWithItBeforeOrAfter)
{
    ASSERT_EQ(drawnEnd(4), FPoint(104, 400));
    box->moveTo(FPoint(99, 420));  // now 420 to 510
    EXPECT_EQ(box->asked, 5);  // of the six ends from 400 to 500, those at 420 to 500
    EXPECT_EQ(drawnEnd(4), FPoint(101.5f, 400));  // left behind: on the line again
    EXPECT_EQ(drawnEnd(9), FPoint(104, 500));  // newly covered: at the side
    EXPECT_EQ(drawnEnd(3), FPoint(101.5f, 380));
    box->hide();
    EXPECT_EQ(drawnEnd(9), FPoint(101.5f, 500));
}

// The box sets the ends it carries where it is already; the lifeline then sets again only the
// other ends level with the box. Setting a carried end again would change nothing: every drawn
// point stays as it is, to the bit. A drawn end keeps the level of the far point, which the box
// does not carry.
TEST_F(EndRefreshTest, AMovedBoxClipsTheEndsItCarriedOnceAndTheOthersLevelWithItAgain)
{
    EventConnector *reply = message(lifeline, sender, 450);  // a start the box carries
    box->connectedNodesChanged();
    ASSERT_EQ(box->capturedEnds().count(), 5);  // the ends at 400 to 480
    ASSERT_TRUE(box->capturedStarts().contains(reply));
    box->asked = 0;
    box->moveTo(FPoint(99, 420));  // down by 20, now 420 to 510
    // The carried ends drawn at 420 to 480 and the start at 450, then the end at 500 it now
    // covers; the carried end drawn at 400 lies above the box.
    EXPECT_EQ(box->asked, 6);
    EXPECT_EQ(calls[4]->endPoint(), FPoint(101.5f, 420));
    EXPECT_EQ(drawnEnd(4), FPoint(101.5f, 400));
    for (int k : {5, 8, 9}) EXPECT_EQ(drawnEnd(k), FPoint(104, 320 + 20 * k));
    EXPECT_EQ(*reply->line()->points().first(), FPoint(104, 450));

    auto drawnPoints = [&] {
        std::vector<FPoint> points;
        for (EventConnector *call : calls)
            for (const FPoint *point : call->line()->points()) points.push_back(*point);
        for (const FPoint *point : reply->line()->points()) points.push_back(*point);
        return points;
    };
    const std::vector<FPoint> drawn = drawnPoints();
    lifeline->refreshConnectorEndsNear(FRectangle(FPoint(99, 400), 5, 110), {});
    EXPECT_EQ(drawnPoints(), drawn);
}

// The lifeline keeps its ends' levels in order and takes again those whose lines tell of a
// change: an end or start brought level with the region through its line alone (a point moved,
// two at once, the line moved as a whole), also of a connector added since, is set again, back
// to where its connector holds it; one taken away from it through the line is left.
TEST_F(EndRefreshTest, AnEndBroughtLevelWithTheRegionThroughItsLineIsSetAgain)
{
    EventConnector *reply = message(lifeline, sender, 600);
    const std::vector<std::vector<FPoint>> held = {pointsOf(calls[0]), pointsOf(calls[1]), pointsOf(reply)};
    const FRectangle region(FPoint(99, 400), 5, 110);
    lifeline->refreshConnectorEndsNear(region, {});  // the levels are taken

    GrLabeledLine *line = calls[0]->line();
    line->movePoint(line->points().last(), FPoint(101.5f, 450));
    line = calls[1]->line();
    line->movePoints(line->points().first(), *line->points().first(), line->points().last(), FPoint(101.5f, 460));
    reply->line()->translate(FPoint(0, -130));  // starts at 470
    line = calls[9]->line();
    line->movePoint(line->points().last(), FPoint(101.5f, 650));
    EventConnector *added = message(sender, lifeline, 300);  // after the levels were taken
    const std::vector<FPoint> addedHeld = pointsOf(added);
    added->line()->movePoint(added->line()->points().last(), FPoint(101.5f, 455));
    lifeline->refreshConnectorEndsNear(region, {});

    EXPECT_EQ(pointsOf(calls[0]), held[0]);
    EXPECT_EQ(pointsOf(calls[1]), held[1]);
    EXPECT_EQ(pointsOf(reply), held[2]);
    EXPECT_EQ(pointsOf(added), addedHeld);
    EXPECT_EQ(drawnEnd(9), FPoint(101.5f, 650));
}

// While the lifeline sets its ends level with the region again, one set may bring a later end
// level with it: that end is set too, as the walk comes to it.
TEST_F(EndRefreshTest, AnEndBroughtLevelWithTheRegionWhileItsEndsAreSetIsSetToo)
{
    EventConnector *late = message(sender, lifeline, 600);
    const std::vector<FPoint> held = pointsOf(late);
    const FRectangle region(FPoint(99, 400), 5, 110);
    lifeline->refreshConnectorEndsNear(region, {});  // the levels are taken
    box->whenAsked = [late] { late->line()->movePoint(late->line()->points().last(), FPoint(101.5f, 450)); };
    lifeline->refreshConnectorEndsNear(region, {});
    ASSERT_FALSE(box->whenAsked);
    EXPECT_EQ(pointsOf(late), held);
}

}  // namespace
}  // namespace pim
