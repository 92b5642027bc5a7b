// Connectors and their segments: where a point lies on a segment, splitting and hiding
// vertices with what hangs on them (connector ends, labels, segment nodes), ends on nodes and on other connectors' segments, group
// drags, degenerate geometry, and what a copy keeps.

#include "diagram/components/tests/nodefixture.h"
#include "diagram/image/fiproperty.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pim {
namespace {

using testing::BoxNode;

// Builds connectors in the fixture's collection and changes them the way the editor does, so that
// tests can compare the records, the drawn line and whatever is attached to a segment. A connector
// is a chain of segments, each beginning at its own vertex; shown segments contribute their
// vertices to the line, and hidden ones do not.
struct EditorConnectorTest : testing::NodeFixture {
    // A free connector from (0, 0) to the end, bent at each of the inner points.
    EditorConnector *polyline(std::initializer_list<FPoint> inner, const FPoint &end, const char *type = "note_conn")
    {
        EditorConnector *connector = collection.connect(type, FPoint(0, 0), nullptr, nullptr, end);
        // Splitting the last segment each time keeps the points in the order given: every new
        // vertex lands between the previous one and the end.
        for (const FPoint &vertex : inner) insertVertex(connector->lastSegment(), vertex);
        return connector;
    }
    // What the insert-vertex command does: a new segment after the one split, the attachments
    // split, then shown.
    EditorSegment *insertVertex(EditorSegment *split, const FPoint &vertex)
    {
        // The attachments are shared out before show(), which is what brings the new vertex into
        // the line.
        auto *inserted = rttiCast<EditorSegment>(collection.newSegment("Segment", vertex, split->connector(), split));
        split->splitAttachments(inserted);
        inserted->show();
        return inserted;
    }
    // A free connector from `start` ending on the component at the point.
    EditorConnector *endingOn(EditorComponent *component, const FPoint &start, const FPoint &end)
    {
        return collection.connect("note_conn", start, nullptr, component, end);
    }
    // Copies the points by value, so that a list taken before a change can be compared with the
    // line after it.
    std::vector<FPoint> linePoints(const EditorConnector *connector)
    {
        std::vector<FPoint> points;
        for (const FPoint *point : connector->line()->points()) points.push_back(*point);
        return points;
    }
};

TEST_F(EditorConnectorTest, PartAtSplitsASegmentIntoThirdsWithTheBoundsInTheMiddle)
{
    // On a length of 80 the middle part runs from 20 to 60, both bounds included, so each outer
    // part takes a quarter of the length: 19 is still part 0 and 61 already part 2.
    EditorSegment *segment = polyline({}, FPoint(80, 0))->firstSegment();
    const struct {
        float x;
        int part;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {40, 1}, {60, 1}, {61, 2}, {80, 2}};
    for (const auto &c : cases) EXPECT_EQ(segment->partAt(FPoint(c.x, 0)), c.part) << c.x;
}

TEST_F(EditorConnectorTest, NewSegmentsAreOfTypeSegmentAndAreKnownByTheirClass)
{
    EditorConnector *connector = polyline({FPoint(50, 0)}, FPoint(100, 0));
    for (FISegment *record : connector->segments()) {
        EXPECT_EQ(record->type(), "Segment");
        EXPECT_NE(rttiCast<EditorSegment>(record), nullptr);
    }
    // Changing the record's type text must not affect the cast, which goes by the C++ class and
    // not by the stored type.
    connector->headSegment()->FISegment::setType("bend");
    EXPECT_EQ(rttiCast<EditorSegment>(connector->FIConnector::firstSegment()), connector->headSegment());
    // A connector is both a record and an editor component, so the cast has to cross from one base
    // to the other, here and in the opposite direction below.
    EXPECT_EQ(rttiCast<EditorComponent>(static_cast<FIComponent *>(connector)), connector);
    // Through references: a pointer's conversion tests for null, which the compiler then
    // takes for a value that may be unset.
    EditorComponent &component = *connector;
    FIConnector &record = *connector;
    EXPECT_EQ(rttiCast<FIConnector>(&component), &record);
}

TEST_F(EditorConnectorTest, VerticesGoIntoTheLineInChainOrder)
{
    EditorConnector *connector = polyline({FPoint(50, 0), FPoint(50, 50)}, FPoint(100, 50));
    EXPECT_EQ(linePoints(connector), (std::vector<FPoint>{{0, 0}, {50, 0}, {50, 50}, {100, 50}}));
    EditorSegment *middle = connector->firstSegment()->next();
    // The index is that of the segment's start vertex in the line: (0, 0) is 0 and (50, 0) is 1.
    EXPECT_EQ(middle->lineIndex(), 1);
    EXPECT_TRUE(middle->isVertical());
    EXPECT_TRUE(connector->firstSegment()->isHorizontal());
    // Both lookups allow for a near miss: (52, 25) lies 2 beside the upright segment, and (52, 2)
    // lies 2 away in each direction from the vertex where that segment starts.
    EXPECT_EQ(connector->segmentAt(FPoint(52, 25)), middle);
    EXPECT_EQ(connector->segmentAtVertex(FPoint(52, 2)), middle);
    EXPECT_EQ(connector->segmentAtVertex(FPoint(2, 2)), nullptr);  // the start is no vertex
    // Hiding takes (50, 0) out of the line but leaves the segment in the chain, so showing it
    // again puts the vertex back in its old place.
    middle->hide();
    EXPECT_EQ(linePoints(connector), (std::vector<FPoint>{{0, 0}, {50, 50}, {100, 50}}));
    middle->show();
    EXPECT_EQ(linePoints(connector), (std::vector<FPoint>{{0, 0}, {50, 0}, {50, 50}, {100, 50}}));
}

TEST_F(EditorConnectorTest, AVertexInTheFirstHalfOfALabelledSegmentTakesTheLabel)
{
    EditorConnector *early = polyline({}, FPoint(200, 0), "association");
    FILabel *name = early->headSegment()->findLabel("name");
    ASSERT_NE(name, nullptr);
    // With the vertex at 30 the new segment covers 30 to 200 and holds the old middle at 100, so
    // the label goes with it. With the vertex at 150, further down, the first segment keeps the
    // middle and the label.
    EditorSegment *inserted = insertVertex(early->firstSegment(), FPoint(30, 0));
    EXPECT_EQ(name->component(), static_cast<FIComponent *>(inserted));
    EXPECT_EQ(early->line()->labelSegment(), 1);
    EXPECT_EQ(early->line()->label(), dynamic_cast<EditorLabel *>(name));

    EditorConnector *late = polyline({}, FPoint(200, 0), "association");
    FILabel *kept = late->headSegment()->findLabel("name");
    insertVertex(late->firstSegment(), FPoint(150, 0));
    EXPECT_EQ(kept->component(), static_cast<FIComponent *>(late->headSegment()));
    EXPECT_EQ(late->line()->labelSegment(), 0);
}

TEST_F(EditorConnectorTest, SplittingMovesTheEndsBeyondTheNewVertex)
{
    EditorConnector *line = polyline({}, FPoint(200, 0));
    EditorSegment *split = line->firstSegment();
    EditorConnector *near = endingOn(split, FPoint(50, 50), FPoint(50, 0));
    EditorConnector *far = endingOn(split, FPoint(150, 50), FPoint(150, 0));
    EdSegmNode *nearNode = segmentNode(split, FPoint(50, -10));
    EdSegmNode *farNode = segmentNode(split, FPoint(150, -10));
    EditorSegment *inserted = insertVertex(split, FPoint(100, 0));
    EXPECT_EQ(nearNode->segment(), split);
    EXPECT_EQ(farNode->segment(), inserted);
    EXPECT_FLOAT_EQ(nearNode->along(), 0.5f);
    EXPECT_FLOAT_EQ(farNode->along(), 0.5f);
    EXPECT_EQ(nearNode->position(), FPoint(50, -10));
    EXPECT_EQ(farNode->position(), FPoint(150, -10));
    EXPECT_EQ(near->toComponent(), split);
    EXPECT_EQ(far->toComponent(), inserted);
    EXPECT_EQ(near->endPoint(), FPoint(50, 0));
    EXPECT_EQ(far->endPoint(), FPoint(150, 0));
}

// The reverse of a split: the first segment grows from 100 to 200 and takes over what sat on the
// hidden one. The end at 50 has to go from fraction 0.5 to 0.25, or it would jump to 100, and the
// one at 150 becomes 0.75. Connectors that start on the hidden segment are moved over as well as
// those that end there.
TEST_F(EditorConnectorTest, HidingTheMiddleVertexKeepsWhatSatOnBothSegmentsInPlace)
{
    EditorConnector *line = polyline({FPoint(100, 0)}, FPoint(200, 0));
    EditorSegment *first = line->firstSegment();
    EditorSegment *middle = first->next();
    EditorConnector *onFirst = endingOn(first, FPoint(50, 50), FPoint(50, 0));
    EditorConnector *onMiddle = endingOn(middle, FPoint(150, 50), FPoint(150, 0));
    EditorConnector *startingOnMiddle =
        collection.connect("note_conn", FPoint(170, 0), middle, nullptr, FPoint(170, 90));
    EdSegmNode *sittingOnFirst = segmentNode(first, FPoint(50, -10));
    EdSegmNode *sittingOnMiddle = segmentNode(middle, FPoint(150, -10));
    middle->hide();
    EXPECT_EQ(sittingOnFirst->position(), FPoint(50, -10));
    EXPECT_EQ(sittingOnMiddle->position(), FPoint(150, -10));
    EXPECT_EQ(sittingOnMiddle->segment(), first);
    EXPECT_EQ(linePoints(line), (std::vector<FPoint>{{0, 0}, {200, 0}}));
    EXPECT_EQ(onFirst->endPoint(), FPoint(50, 0));
    EXPECT_EQ(onMiddle->endPoint(), FPoint(150, 0));
    EXPECT_EQ(onMiddle->toComponent(), first);
    EXPECT_EQ(startingOnMiddle->fromComponent(), first);
    EXPECT_EQ(startingOnMiddle->startPoint(), FPoint(170, 0));
}

TEST_F(EditorConnectorTest, HidingALabelledSegmentHandsItsLabelToThePreviousOne)
{
    EditorConnector *line = polyline({}, FPoint(200, 0), "association");
    FILabel *name = line->headSegment()->findLabel("name");
    EditorSegment *inserted = insertVertex(line->firstSegment(), FPoint(30, 0));
    ASSERT_EQ(name->component(), static_cast<FIComponent *>(inserted));
    // The hidden segment no longer draws anything, so its label must go to a shown one to stay
    // visible; the line's label index falls back from 1 to 0 with it.
    inserted->hide();
    EXPECT_EQ(name->component(), static_cast<FIComponent *>(line->firstSegment()));
    EXPECT_EQ(line->line()->labelSegment(), 0);
    EXPECT_EQ(line->primaryLabel(nullptr), name);
}

TEST_F(EditorConnectorTest, AConnectorEndingOnAnothersSegmentIsCarried)
{
    EditorConnector *line = polyline({FPoint(100, 0)}, FPoint(200, 0));
    EditorConnector *hanging = endingOn(line->firstSegment(), FPoint(50, 80), FPoint(50, 0));
    EdSegmNode *sitting = segmentNode(line->firstSegment(), FPoint(50, 0));
    // Moving the second segment's start also moves the first one's end, so the first now runs from
    // (0, 0) to (100, 100) and its halfway point is (50, 50).
    line->firstSegment()->next()->setStartPoint(FPoint(100, 100));
    EXPECT_EQ(sitting->position(), FPoint(50, 50));
    EXPECT_EQ(hanging->endPoint(), FPoint(50, 50));
    // The end point and the last vertex of the drawn line are separate values, and both must
    // follow.
    EXPECT_EQ(*hanging->endVertex(), FPoint(50, 50));
    line->setStartPoint(FPoint(100, 0));  // the segment turns upright: still halfway
    EXPECT_EQ(hanging->endPoint(), FPoint(100, 50));
}

// A segment that last refreshed with nothing on it carries what joined it since.
TEST_F(EditorConnectorTest, AnEndThatJoinedASegmentIsCarriedByItsNextMove)
{
    EditorConnector *line = polyline({}, FPoint(100, 0));
    // This move refreshes the segment while nothing hangs on it. It now slants from (0, 10) to
    // (100, 0), so its middle, where the next connector ends, is (50, 5).
    line->setStartPoint(FPoint(0, 10));
    EditorConnector *hanging = endingOn(line->firstSegment(), FPoint(50, 80), FPoint(50, 5));
    ASSERT_EQ(hanging->endPoint(), FPoint(50, 5));
    line->setStartPoint(FPoint(0, 0));
    // Halfway along the levelled segment is (50, 0). The comparison has a tolerance because the
    // fraction was worked out from a slanting segment.
    EXPECT_NEAR(hanging->endPoint().x, 50, 1e-3);
    EXPECT_NEAR(hanging->endPoint().y, 0, 1e-3);
}

// The connector looks its first and last shown segments up again after every change of the
// chain: a segment shown or hidden (also by its flag alone), the chain reordered through the
// records, a segment gone.
TEST_F(EditorConnectorTest, TheFirstAndLastShownSegmentsFollowEveryChangeOfTheChain)
{
    EditorConnector *connector = polyline({FPoint(50, 0), FPoint(100, 0)}, FPoint(150, 0));
    const std::vector<EditorSegment *> s = connector->shownSegments();
    ASSERT_EQ(s.size(), 3u);
    // Asks the connector anew at each call, so a stale remembered segment would show up at the
    // next check.
    auto ends = [&] { return std::pair(connector->firstSegment(), connector->lastSegment()); };
    EXPECT_EQ(ends(), std::pair(s[0], s[2]));
    s[2]->hide();
    EXPECT_EQ(ends(), std::pair(s[0], s[1]));
    // The third segment is hidden already, so the middle one is left as both first and last.
    s[0]->setShown(0);
    EXPECT_EQ(ends(), std::pair(s[1], s[1]));
    s[0]->setShown(1);
    s[2]->show();
    EXPECT_EQ(ends(), std::pair(s[0], s[2]));
    // The chain is now second, third, first, and the ends follow the chain's order, not the order
    // of creation.
    s[0]->moveAfter(s[2]);
    EXPECT_EQ(ends(), std::pair(s[1], s[0]));
    s[0]->moveBefore(s[1]);
    EXPECT_EQ(ends(), std::pair(s[0], s[2]));
    // Deleting a segment takes it out of its chain, and the connector must not go on returning it;
    // the pointer is not used after this.
    delete s[2];
    EXPECT_EQ(ends(), std::pair(s[0], s[1]));
}

// The carrying forms a loop: the second connector starts on the first, the third runs from the
// second back to the first, and the first ends on the third. Moving the first could pass the
// change round for ever, so reaching the final checks is itself part of the test; the resulting
// positions need only be finite.
TEST_F(EditorConnectorTest, ConnectorsEndingOnEachOthersSegmentsStopCarrying)
{
    EditorConnector *a = polyline({}, FPoint(100, 0));
    EditorConnector *b = collection.connect("note_conn", FPoint(50, 0), a->firstSegment(), nullptr, FPoint(50, 100));
    b->connectTo(nullptr, FPoint(50, 100));
    EditorConnector *c =
        collection.connect("note_conn", FPoint(50, 50), b->firstSegment(), a->firstSegment(), FPoint(20, 0));
    a->connectTo(c->firstSegment(), FPoint(80, 30));
    a->setStartPoint(FPoint(0, 10));
    for (EditorConnector *connector : {a, b, c})
        for (const FPoint &point : linePoints(connector)) EXPECT_TRUE(isFinite(point));
}

TEST_F(EditorConnectorTest, NodeMovesCarryTheEndsAndClipTheLineAtTheBorder)
{
    BoxNode *clamping = collection.box("cad_class", FRectangle(FPoint(0, 0), 40, 20));  // attach mode 0
    BoxNode *centred = collection.box("nary_assoc", FRectangle(FPoint(200, 0), 40, 20));  // attach mode 1
    EditorConnector *connector = collection.connect("note_conn", FPoint(40, 10), clamping, centred, FPoint(200, 10));
    // In attach mode 1 the end is the centre of the box, (200 + 40 / 2, 0 + 20 / 2), wherever it
    // was dropped, while the drawn line stops at the border, at (200, 10). In mode 0 the end stays
    // at the point given and is carried by the box's move.
    EXPECT_EQ(connector->endPoint(), FPoint(220, 10));
    EXPECT_EQ(*connector->endVertex(), FPoint(200, 10));
    clamping->moveTo(FPoint(10, 0));
    EXPECT_EQ(connector->startPoint(), FPoint(50, 10));
    EXPECT_EQ(*connector->startVertex(), FPoint(50, 10));
    centred->moveTo(FPoint(200, 40));
    EXPECT_EQ(connector->endPoint(), FPoint(220, 50));
    // Setting the box it already has is a change of zero size, which must not spoil the clipped
    // vertex.
    clamping->setBox(clamping->boundingBox());
    EXPECT_TRUE(isFinite(*connector->startVertex()));
}

TEST_F(EditorConnectorTest, GroupDrags)
{
    // A fixed end on a centred node stops the drag.
    BoxNode *moved = collection.box("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    BoxNode *centred = collection.box("nary_assoc", FRectangle(FPoint(200, 0), 40, 20));
    // The moved box belongs to the group and the centred one does not. An end held at a centre
    // cannot slide, so the whole drag has to leave the line as it was.
    EditorConnector *stopped = collection.connect("note_conn", FPoint(40, 10), moved, centred, FPoint(200, 10));
    insertVertex(stopped->firstSegment(), FPoint(100, 10));
    MovedSets group;
    group.nodes.insert(moved);
    group.connectors.insert(stopped);
    const std::vector<FPoint> before = linePoints(stopped);
    stopped->initDrag();
    stopped->dragTo(stopped->startPoint() + FPoint(10, 5), group);
    EXPECT_EQ(linePoints(stopped), before);

    // A free end moves with the group, and so do the inner vertices.
    EditorConnector *free = collection.connect("note_conn", FPoint(40, 10), moved, nullptr, FPoint(300, 10));
    insertVertex(free->firstSegment(), FPoint(150, 10));
    group.connectors = {free};
    // The drag starts before the box moves, because the distance is measured from the positions
    // held at this moment. The box then carries the start from (40, 10) to (50, 15), and dragging
    // to that point shifts the inner vertex and the free end by the same (10, 5).
    free->initDrag();
    moved->moveTo(FPoint(10, 5));
    free->dragTo(free->startPoint(), group);
    EXPECT_EQ(free->startPoint(), FPoint(50, 15));
    EXPECT_EQ(free->firstSegment()->next()->vertex(), FPoint(160, 15));
    EXPECT_EQ(free->endPoint(), FPoint(310, 15));

    // A fixed end on a clamping node slides inside its box.
    BoxNode *fixed = collection.box("cad_class", FRectangle(FPoint(400, 0), 40, 20));
    EditorConnector *sliding = collection.connect("note_conn", FPoint(300, 10), nullptr, fixed, FPoint(400, 10));
    group.connectors = {sliding};
    sliding->initDrag();
    // The drag asks for 30 downwards, but the end at y 10 can go only to the box's lower edge at
    // 20. The whole connector is held to that distance of 10, so the start stops at 20 as well,
    // not at 40.
    sliding->dragTo(sliding->startPoint() + FPoint(0, 30), group);
    EXPECT_EQ(sliding->endPoint(), FPoint(400, 20));
    EXPECT_EQ(sliding->startPoint(), FPoint(300, 20));
}

TEST_F(EditorConnectorTest, CoincidentVerticesStayFinite)
{
    // All three vertices coincide, so both segments have length zero and a fraction along them has
    // no length to be divided by. Hiding, splitting and moving must each cope with that.
    EditorConnector *line = polyline({FPoint(0, 0)}, FPoint(0, 0));
    EditorConnector *hanging = endingOn(line->firstSegment()->next(), FPoint(0, 50), FPoint(0, 0));
    line->firstSegment()->next()->hide();
    EXPECT_EQ(hanging->endPoint(), FPoint(0, 0));
    EXPECT_EQ(hanging->toComponent(), line->firstSegment());
    insertVertex(line->firstSegment(), FPoint(0, 0));
    line->setStartPoint(FPoint(0, 0));

    // The boxes lie on top of each other and the start is at the other's centre, so the line has
    // no direction in which to look for a border. Moving one box by half a unit then tries the
    // nearly coincident case.
    BoxNode *one = collection.box("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    BoxNode *other = collection.box("nary_assoc", FRectangle(FPoint(0, 0), 40, 20));
    EditorConnector *between = collection.connect("note_conn", FPoint(20, 10), one, other, FPoint(20, 10));
    one->moveTo(FPoint(0, 0.5f));
    for (EditorConnector *connector : {line, hanging, between})
        for (const FPoint &point : linePoints(connector)) EXPECT_TRUE(isFinite(point));
}

TEST_F(EditorConnectorTest, CopyFromKeepsOwnPropertiesAndTakesTheOthers)
{
    EditorConnector *own = polyline({}, FPoint(100, 0), "association");
    EditorConnector *other = polyline({}, FPoint(100, 50), "association");
    own->createProperty("colour", "red");
    other->createProperty("colour", "blue");
    other->createProperty("width", "2");
    dynamic_cast<EditorLabel *>(other->headSegment()->findLabel("name"))->setText("owns");
    // A property present on both sides keeps its own value, "red", and only the missing "width" is
    // taken over.
    EXPECT_EQ(own->copyFrom(other), 0);
    EXPECT_EQ(own->getProperty("colour"), "red");
    EXPECT_EQ(own->getProperty("width"), "2");
}

TEST_F(EditorConnectorTest, AnEmptyLineLabelMovesToTheSegmentEdited)
{
    EditorConnector *line = polyline({FPoint(100, 0)}, FPoint(200, 0), "association");
    FILabel *name = line->headSegment()->findLabel("name");
    EditorSegment *second = line->firstSegment()->next();
    // The point lies 2 beside the second segment, which runs from 100 to 200, so the label goes
    // there although it was created on the first.
    line->moveLabelToSegmentAt(FPoint(150, 2));
    EXPECT_EQ(name->component(), static_cast<FIComponent *>(second));
    EXPECT_EQ(line->labelAt(FPoint()), name);
    EXPECT_EQ(line->line()->labelSegment(), 1);
}

TEST_F(EditorConnectorTest, CommitWritesTheEndAndEveryVertexOnce)
{
    EditorConnector *line = polyline({FPoint(100, 0)}, FPoint(200, 0));
    // Until a commit the records may lag behind the line on screen; here the end and the inner
    // vertex are written into them.
    line->commit();
    EXPECT_EQ(line->endX(), 200);
    EXPECT_EQ(line->firstSegment()->next()->startX(), 100);
    // Empties the lists of pending changes, so that anything found in them afterwards must come
    // from the second commit. As nothing has moved since, that commit must not mark a record as
    // changed.
    collection.commitChanges();
    line->commit();
    EXPECT_TRUE(collection.connectorChanges().isEmpty());
    EXPECT_TRUE(collection.segmentChanges().isEmpty());
}

}  // namespace
}  // namespace pim
