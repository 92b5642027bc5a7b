// The records connector commands take for undo, and the splitting and joining of flows at
// vertices, called directly on a data flow diagram: what each changes, what undo and redo give
// back, and what they refuse.

#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/commands/connclickinfo.h"
#include "diagram/editor/commands/conndetail.h"
#include "diagram/editor/commands/connsegmdetails.h"
#include "diagram/editor/commands/conodetail.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "diagram/editor/commands/labeldetail.h"
#include "diagram/editor/commands/connectors/splitconnector.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace editormessages;
using testing::AreaFixture;
using testing::FlowDiagram;
using wire::raisedNumbers;

// Each TEST_F gets its own diagram through the second base. That base is public because the free
// function flowsThrough() reaches the nodes and the making of connectors through a reference to
// the test.
class SplitJoinTest : public ::testing::Test, public FlowDiagram {
protected:
    EditorComponent *vertexAt(const FPoint &at) { return node("data_vertex", at); }
};

// --- the records ---

TEST_F(SplitJoinTest, AConnectorWhoseSegmentsCarryNothingGivesAnEmptyRecord)
{
    // A note with one bend has segments to look through, but they carry no label and nothing ends
    // on them, so the record stays empty and restoring it must change nothing.
    EditorConnector *note = connect("note_conn", actor, store, FPoint(520, 400), FPoint(600, 140));
    bend(note, FPoint(660, 300));
    ConnSegmDetails details(note);
    EXPECT_TRUE(details.details().empty());
    const std::string before = text();
    details.restore();
    EXPECT_EQ(text(), before);
}

TEST_F(SplitJoinTest, TheRecordsOfAFlowPutBackItsLabelAndWhatEndsOnItButNotWhatIsHidden)
{
    // Ends on the flow as well, but is hidden before the record is taken, so it must not be
    // counted among the details below.
    EditorConnector *hidden = connect("data_flow", actor, last, FPoint(520, 400), FPoint(480, 300));
    hidden->hide();
    ConnSegmDetails details(flow);
    ASSERT_EQ(details.details().size(), 2u);  // the label and the shown flow ending on the segment
    const std::string before = text();
    // From here the test disturbs what was recorded, the end of feed and the segment of the label,
    // and then also the hidden flow, which was not recorded.
    feed->connectTo(store, FPoint(600, 140));
    segmentAt(flow, 0)->labels().isEmpty();
    last->labels().first()->setComponent(segmentAt(flow, 0));
    hidden->connectTo(process, FPoint(140, 140));
    ASSERT_NE(text(), before);
    details.restore();
    EXPECT_EQ(text(), before);
    // Restoring must not use the record up, since undo and redo may need it repeatedly.
    details.restore();  // as often as asked
    EXPECT_EQ(text(), before);
    // The texts compare equal although this flow was moved, so its end has to be checked directly.
    EXPECT_EQ(hidden->toComponent(), process);  // left where it was
}

TEST_F(SplitJoinTest, AnEndRecordedFreeIsDetachedAgainAtItsPoint)
{
    EditorConnector *loose = connect("data_flow", actor, nullptr, FPoint(520, 400), FPoint(300, 450));
    // The second argument picks the end: 1 is the `to` end, here free, and 0 the `from` end, here
    // on the actor.
    ConnDetail end(loose, 1);
    ConnDetail start(loose, 0);
    EXPECT_EQ(end.component(), nullptr);
    EXPECT_EQ(start.component(), actor);
    loose->connectTo(store, FPoint(600, 140));
    // With no component recorded, restoring means detaching: the end leaves the store and returns
    // to (300, 450), where it was when recorded.
    end.restore();
    EXPECT_EQ(loose->toComponent(), nullptr);
    EXPECT_EQ(loose->endPoint(), FPoint(300, 450));
}

TEST_F(SplitJoinTest, AClickInfoPutsTheEndBackClippedToTheBorderOfItsComponent)
{
    ConnClickInfo end(1, flow);
    const FPoint remembered = end.point();
    auto *moved = rttiCast<EGraphNode>(store);
    moved->moveTo(FPoint(560, 20));
    end.restore();
    EXPECT_EQ(flow->toComponent(), store);
    // The expected point is asked of the store after its move, because the border has moved with
    // it. Putting the remembered point back unchanged would leave the end off the border, which
    // the next check rules out.
    EXPECT_EQ(flow->endPoint(), store->connectionPoint(remembered, 1));
    EXPECT_NE(flow->endPoint(), remembered);
}

TEST(ConnectedNodeRecords, AMessagePutsBackItsLinkAndPlaceAndAHiddenOneIsNotRecorded)
{
    AreaFixture<CODArea> fixture(600, 400);
    EditorComponent *a = fixture.node("instance", FPoint(60, 60));
    EditorComponent *b = fixture.node("instance", FPoint(400, 60));
    EditorConnector *link = fixture.connect("link", a, b, FPoint(180, 80), FPoint(400, 80));
    // A second link between the same instances, there to give the message another owner to be
    // moved to.
    EditorConnector *other = fixture.connect("link", a, b, FPoint(120, 100), FPoint(460, 100));
    auto *message = rttiCast<EditorCoNode>(fixture.connectedNode("cod_message", link->firstSegment(), FPoint(280, 60)));
    auto *hidden = rttiCast<EditorCoNode>(fixture.connectedNode("cod_message", link->firstSegment(), FPoint(240, 60)));
    hidden->hide();
    // Taken after one message is hidden, so of the two on the link one is recorded.
    ConnSegmDetails details(link);
    int coNodes = 0;
    // The list mixes kinds of records, so the cast picks out those of connected nodes.
    for (const auto &detail : details.details())
        if (auto *record = dynamic_cast<ConoDetail *>(detail.get())) {
            EXPECT_EQ(record->coNode(), message);
            ++coNodes;
        }
    EXPECT_EQ(coNodes, 1);
    const FPoint at = message->position();
    const std::string before = testing::diagramText(fixture.collection());
    // Owner and place are both changed, since a restore that put back just one of them would
    // otherwise pass.
    message->setComponent(other->firstSegment());
    message->moveTo(FPoint(300, 150));
    details.restore();
    EXPECT_EQ(message->owner(), link->firstSegment());
    EXPECT_EQ(message->position(), at);
    EXPECT_EQ(testing::diagramText(fixture.collection()), before);
}

// --- splitting ---

TEST_F(SplitJoinTest, ASplitAtTheSecondVertexMovesTheLaterSegmentsOntoANewFlowAndUndoRedoReplay)
{
    const std::string before = text();
    // The split takes its place from the area's hit, not from an argument, so the hit comes first
    // and is checked before the split is made.
    hit(FPoint(260, 300));
    ASSERT_EQ(area().hitSegment(), segmentAt(flow, 1));
    auto split = std::make_unique<SplitConnector>(&area());
    ASSERT_EQ(split->split(), 0);
    EditorConnector *made = split->newConnector();
    EXPECT_EQ(flow->toComponent(), split->vertex());
    // The flow had three segments, with bends at (260, 300) and (420, 300). Split at the first
    // bend, it keeps one; the other two go to the new flow, whose segment 1 now has the bend at
    // (420, 300).
    EXPECT_EQ(flow->shownSegments().size(), 1u);
    EXPECT_EQ(made->fromComponent(), split->vertex());
    EXPECT_EQ(made->toComponent(), store);
    EXPECT_EQ(made->endPoint(), FPoint(600, 140));
    ASSERT_EQ(made->shownSegments().size(), 2u);
    EXPECT_EQ(segmentAt(made, 1)->vertex(), FPoint(420, 300));
    // What ended on a moved segment follows it: feed now ends on the new flow.
    EXPECT_EQ(feed->toComponent(), segmentAt(made, 1));
    const std::string after = text();
    // The label must have moved too: "orders" is listed under C2.1, and no label is left under C0.
    EXPECT_NE(after.find("label C2.1 name 'orders'"), std::string::npos) << after;
    EXPECT_EQ(after.find("label C0"), std::string::npos) << after;
    // One call serves for both directions: the first toggle undoes, the second redoes, the third
    // undoes again. Whole texts are compared, so a redo that differs anywhere from the first split
    // is caught.
    split->toggle();
    EXPECT_EQ(text(), before);
    split->toggle();
    EXPECT_EQ(text(), after);
    split->toggle();
    EXPECT_EQ(text(), before);
}

// The new flow's bend selected, the split undone: the hidden flow keeps its segments for a redo,
// but none stays or becomes selected for a deletion to take, which would delete it again after
// the undone split went with the flow.
TEST_F(SplitJoinTest, AnUndoneSplitLeavesNoSegmentOfTheNewFlowSelected)
{
    hit(FPoint(260, 300));
    auto split = std::make_unique<SplitConnector>(&area());
    ASSERT_EQ(split->split(), 0);
    // Segment 1 of the new flow is its bend, which the undo hides together with the flow.
    segmentAt(split->newConnector(), 1)->select();
    ASSERT_EQ(collection().selectedSegments().count(), 1);
    split->toggle();
    EXPECT_EQ(collection().selectedSegments().count(), 0);
    // Nor does selecting everything pick one of them.
    area().selectAll();
    // Looks at the connector's shown state, so the segments of flows still in the diagram may be
    // selected while those of the hidden one may not.
    for (EditorSegment *segment : collection().selectedSegments()) EXPECT_TRUE(segment->connector()->shown());
}

// Runs twice, first with the split left done, then undone. It makes its own FlowDiagram in each
// pass, so the second starts from an unsplit flow.
TEST(SplitDestroyed, ASplitDestroyedDoneOrUndoneLeavesItsStateBehind)
{
    for (int undone = 0; undone <= 1; ++undone) {
        FlowDiagram diagram;
        const std::string start = diagram.text();
        diagram.hit(FPoint(260, 300));
        auto split = std::make_unique<SplitConnector>(&diagram.area());
        ASSERT_EQ(split->split(), 0);
        const std::string after = diagram.text();
        if (undone) split->toggle();
        // Destroyed by hand while the diagram still lives, so that the text can be read
        // afterwards: destroying a command must neither undo it nor redo it.
        split.reset();
        EXPECT_EQ(diagram.text(), undone ? start : after);
    }
}

// A drawing started on a flow's vertex given up while the area holds, as the one under the
// pointer with focus following it, the label that the split moved onto its new flow: the split goes with that flow, and
// the area lets go of the label before it does.
TEST_F(SplitJoinTest, ADrawingGivenUpOnItsSplitsLabelLetsTheAreaForgetTheLabelFirst)
{
    const std::string before = text();
    area().setPointerFocus(1);
    area().setCurrentSymbol("data_flow");
    move(FPoint(260, 300));
    press(FPoint(260, 300));
    release(FPoint(260, 300));
    // The click on the vertex leaves the drawing open, and feed ending on a flow other than `flow`
    // shows that the split has already happened.
    ASSERT_NE(area().currentCommand(), nullptr);
    auto *made = rttiCast<EditorSegment>(feed->toComponent());
    ASSERT_TRUE(made && made->connector() != flow);
    EditorSegment *carrier = made->connector()->labelledSegment();
    ASSERT_NE(carrier, nullptr);
    // Sets the label as hit directly, so the test does not depend on where the label is laid out.
    area().setHitLabel(carrier->labels().first());
    // Escape gives up the drawing, which also takes back the split: the text is again the one from
    // before the click.
    key(EscapeKey);
    EXPECT_EQ(area().currentCommand(), nullptr);
    EXPECT_EQ(text(), before);
}

TEST_F(SplitJoinTest, ASplitThatCannotMakeItsVertexChangesNothing)
{
    // A connector of another type with a bend: there is a segment to hit, yet the split must
    // answer -1 and leave the diagram alone.
    EditorConnector *note = connect("note_conn", actor, store, FPoint(520, 400), FPoint(600, 140));
    bend(note, FPoint(660, 300));
    const std::string before = text();
    hit(FPoint(660, 300));
    ASSERT_EQ(area().hitSegment(), segmentAt(note, 1));
    SplitConnector split(&area());
    EXPECT_EQ(split.split(), -1);
    EXPECT_EQ(text(), before);
    // Empties the handler, so that nothing raised by the refusal is left for a later test.
    ExceptionHandler::current()->clear();
}

// --- joining ---

struct TwoFlowsAtAVertex {
    EditorComponent *vertex;
    EditorConnector *in;
    EditorConnector *out;
};

// Builds actor to vertex to process. The incoming flow is straight, one segment; the outgoing one
// is bent at (140, 500), two segments, so a join of both gives three.
TwoFlowsAtAVertex flowsThrough(SplitJoinTest &test)
{
    EditorComponent *vertex = test.node("data_vertex", FPoint(300, 500));
    EditorConnector *in = test.connect("data_flow", test.actor, vertex, FPoint(500, 420), FPoint(300, 500));
    EditorConnector *out = test.connect("data_flow", vertex, test.process, FPoint(300, 500), FPoint(140, 180));
    test.bend(out, FPoint(140, 500));
    return {vertex, in, out};
}

TEST_F(SplitJoinTest, AJoinOfAnUnlabelledFlowOntoALabelledOneKeepsTheLabel)
{
    TwoFlowsAtAVertex flows = flowsThrough(*this);
    // The label goes on the outgoing flow, the one that the join hides, so it has to be carried
    // over to the incoming flow.
    moveFlowLabelTo(segmentAt(flows.out, 1));
    testing::labelSegment(segmentAt(flows.out, 1), "payments");
    EditorConnector *onOut = connect("data_flow", store, segmentAt(flows.out, 1), FPoint(600, 140), FPoint(140, 400));
    const std::string before = text();
    ASSERT_TRUE(isPassThroughVertex(flows.vertex));
    JoinConnector join(flows.vertex, &collection());
    ASSERT_EQ(join.join(), 0);
    // Vertex and outgoing flow are hidden rather than deleted, which lets toggle() bring the same
    // objects back.
    EXPECT_FALSE(flows.vertex->shown());
    EXPECT_FALSE(flows.out->shown());
    EXPECT_EQ(flows.in->toComponent(), process);
    ASSERT_EQ(flows.in->shownSegments().size(), 3u);
    // Segment 1 of the outgoing flow becomes segment 2 of the joined one, behind the single
    // segment that the incoming flow had.
    EXPECT_EQ(onOut->toComponent(), segmentAt(flows.in, 2));
    const std::string after = text();
    EXPECT_NE(after.find("name 'payments'"), std::string::npos) << after;
    join.toggle();
    EXPECT_EQ(text(), before);
    EXPECT_EQ(onOut->toComponent(), segmentAt(flows.out, 1));
    join.toggle();
    EXPECT_EQ(text(), after);
    join.toggle();
    EXPECT_EQ(text(), before);
}

TEST_F(SplitJoinTest, AJoinDestroyedDoneOrUndoneLeavesItsStateBehind)
{
    TwoFlowsAtAVertex flows = flowsThrough(*this);
    const std::string before = text();
    {
        // The inner scope destroys the command before the text is read. This first join is undone,
        // so the same flows can be joined again in the second scope, where the join is left done.
        JoinConnector join(flows.vertex, &collection());
        ASSERT_EQ(join.join(), 0);
        join.toggle();
    }
    EXPECT_EQ(text(), before);
    std::string after;
    {
        JoinConnector join(flows.vertex, &collection());
        ASSERT_EQ(join.join(), 0);
        after = text();
    }
    EXPECT_EQ(text(), after);
}

TEST_F(SplitJoinTest, FlowsThatBothCarryPropertiesOrLabelTextsAreNotJoined)
{
    struct Case {
        const char *name;
        std::function<void(TwoFlowsAtAVertex &)> mark;
        int refusal;
    };
    const Case cases[] = {
        {"properties",
         [](TwoFlowsAtAVertex &flows) {
             // The two property names differ: carrying properties on both sides is enough for a
             // refusal, even without a clash.
             flows.in->setProperty("owner", "ann");
             flows.out->setProperty("rate", "daily");
         },
         bothHaveProperties},
        {"label texts",
         [this](TwoFlowsAtAVertex &flows) {
             testing::labelSegment(flows.in->labelledSegment(), "bills");
             moveFlowLabelTo(segmentAt(flows.out, 1));
             testing::labelSegment(segmentAt(flows.out, 1), "payments");
         },
         bothHaveLabels},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // Cases share one diagram, so each adds a new vertex with its two flows to those already
        // there; the text to compare with is therefore taken anew after the marking.
        TwoFlowsAtAVertex flows = flowsThrough(*this);
        each.mark(flows);
        const std::string before = text();
        // Emptied before the join, so that the numbers read below come from this refusal alone.
        ExceptionHandler::current()->clear();
        JoinConnector join(flows.vertex, &collection());
        EXPECT_EQ(join.join(), -1);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{each.refusal});
        EXPECT_EQ(join.incoming(), nullptr);
        EXPECT_EQ(text(), before);
        ExceptionHandler::current()->clear();
    }
}

TEST_F(SplitJoinTest, OnlyAVertexWithOneFlowInAndOneOutIsAPassThroughVertex)
{
    TwoFlowsAtAVertex flows = flowsThrough(*this);
    EXPECT_TRUE(isPassThroughVertex(flows.vertex));
    EXPECT_FALSE(isPassThroughVertex(process));  // one in, one out, but no vertex
    EditorConnector *second = connect("data_flow", store, flows.vertex, FPoint(600, 140), FPoint(300, 500));
    EXPECT_FALSE(isPassThroughVertex(flows.vertex));
    // Counts the incoming flows except those listed: two with an empty list, one when `second` is
    // left out.
    EXPECT_EQ(incomingOutside(flows.vertex, {}), 2);
    EXPECT_EQ(incomingOutside(flows.vertex, {second}), 1);
    EXPECT_EQ(outgoingOutside(flows.vertex, {flows.out}), 0);
    // A hidden flow does not count, so the vertex again has one flow in and one out.
    second->hide();
    EXPECT_TRUE(isPassThroughVertex(flows.vertex));
}

TEST_F(SplitJoinTest, ACycleThroughVerticesIsFoundAndReported)
{
    EditorComponent *a = vertexAt(FPoint(100, 450));
    EditorComponent *b = vertexAt(FPoint(200, 450));
    EditorComponent *c = vertexAt(FPoint(300, 450));
    connect("data_flow", a, b, FPoint(100, 450), FPoint(200, 450));
    connect("data_flow", b, c, FPoint(200, 450), FPoint(300, 450));
    // A flow entering the chain from outside closes no circle, so the check must still answer 0.
    connect("data_flow", process, a, FPoint(140, 180), FPoint(100, 450));
    EXPECT_EQ(checkFlowCycle(a), 0);
    EXPECT_EQ(messenger.times(flowCycle), 0);
    EditorConnector *back = connect("data_flow", c, a, FPoint(300, 450), FPoint(100, 450));
    // Started at b, although the closing flow runs from c to a: the cycle is found from a vertex
    // in its middle.
    EXPECT_EQ(checkFlowCycle(b), -1);
    EXPECT_EQ(messenger.times(flowCycle), 1);
    back->hide();
    EXPECT_EQ(checkFlowCycle(b), 0);
}

// Guards the depth of the walk: one nested call per vertex would mean 100,000 of them on the
// stack.
TEST_F(SplitJoinTest, AChainOfAHundredThousandVerticesIsWalkedToItsEnd)
{
    constexpr int length = 100000;
    EditorComponent *first = collection().newNode("data_vertex", FPoint(0, 0));
    first->setShown(1);
    EditorComponent *previous = first;
    for (int i = 1; i < length; ++i) {
        // Places the vertices in rows of 500, so number 1234 stands at (234, 2). They are made
        // straight in the collection and shown by hand.
        EditorComponent *next = collection().newNode("data_vertex", FPoint(float(i % 500), float(i / 500)));
        next->setShown(1);
        collection().newConnector("data_flow", FPoint(), previous, next)->setShown(1);
        previous = next;
    }
    // Checked from both ends of the chain, with all the flows ahead of the first vertex and all of
    // them behind the last.
    EXPECT_EQ(checkFlowCycle(first), 0);
    EXPECT_EQ(checkFlowCycle(previous), 0);
}

}  // namespace
}  // namespace pim
