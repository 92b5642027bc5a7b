// Giving the selected node, or a connector with its whole network of flows and vertices, the
// type of the current tool: what was attached moves over, undo and redo swap the old and new
// components exactly, and a refused or failed replacement changes nothing, keeps the previous
// undo command and never deletes the live selected component.

#include "diagram/components/framework/editornode.h"
#include "diagram/components/knowledge/checks/dfdcheck.h"
#include "diagram/components/simple/dfdcompcollection.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/commands/connectors/replaceconnector.h"
#include "diagram/editor/commands/nodes/replacenode.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/savetext.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace replace_test {

using namespace editormessages;
using testing::AreaFixture;
using testing::CommandLog;
using testing::FlowDiagram;
using testing::labelSegment;
using testing::saveText;
using testing::TestCommand;
using wire::raisedNumbers;

// The replacement's answer and what the area's undo command became.
template <class Fixture> int replaceWith(Fixture &fixture, const char *tool)
{
    // Messages of earlier steps are cleared first, so that raisedNumbers() afterwards shows those
    // of this replacement alone.
    ExceptionHandler::current()->clear();
    fixture.area().setCurrentSymbol(tool);
    return fixture.area().replaceSelection();
}

// Undo gives back the text before, redo the text after, twice over.
template <class Fixture> void expectSwaps(Fixture &fixture, const std::string &before, const std::string &after)
{
    // The second round finds what a first undo or redo left behind. The diagram ends in the redone
    // state, so a caller that wants to look at the undone one toggles once more.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(fixture.area().toggleUndo(), 0);
        EXPECT_EQ(saveText(fixture.collection()), before);
        ASSERT_EQ(fixture.area().toggleUndo(), 0);
        EXPECT_EQ(saveText(fixture.collection()), after);
    }
}

TEST(ReplaceNodeTest, TheConnectorsMoveToTheNewNodeAndUndoPutsThemBack)
{
    FlowDiagram fixture;
    fixture.store->select();
    const std::string before = saveText(fixture.collection());
    const FPoint storeAt = rttiCast<EGraphNode>(fixture.store)->position();

    ASSERT_EQ(replaceWith(fixture, "data_proc"), 0);
    auto *replace = dynamic_cast<ReplaceNode *>(fixture.area().undoCommand());
    ASSERT_NE(replace, nullptr);
    EditorNode *made = replace->newNode();
    EXPECT_EQ(made->type(), String("data_proc"));
    EXPECT_EQ(made->position(), storeAt);
    EXPECT_EQ(fixture.flow->toComponent(), made);
    // The old node is hidden, not deleted: the command needs it for the undo, which further down
    // makes the flow end at this same component again.
    EXPECT_EQ(fixture.store->shown(), 0);
    EXPECT_EQ(fixture.area().isChanged(), 1);
    ASSERT_EQ(fixture.collection().selectedNodes().count(), 1);
    EXPECT_EQ(fixture.collection().selectedNodes().first(), made);
    const std::string after = saveText(fixture.collection());
    EXPECT_NE(after, before);

    expectSwaps(fixture, before, after);
    fixture.area().toggleUndo();
    EXPECT_EQ(fixture.flow->toComponent(), fixture.store);
    EXPECT_EQ(fixture.collection().selectedNodes().first(), fixture.store);
}

TEST(ReplaceNodeTest, ConnectedNodesMoveOverOrRefuseTheNewType)
{
    AreaFixture<ETDArea> fixture;
    EditorComponent *shop = fixture.node("etd_object", FPoint(100, 40));
    const FRectangle box = rttiCast<EGraphNode>(shop)->boundingBox();
    EditorComponent *busy =
        fixture.connectedNode("in_scope_region", shop, FPoint(box.x() + box.width / 2, box.y() + 40));
    // Moved once, the activation sits on the lifeline's axis as the editor places it.
    rttiCast<EGraphNode>(busy)->moveTo(rttiCast<EGraphNode>(busy)->position());
    shop->select();
    const std::string before = saveText(fixture.collection());
    ASSERT_EQ(replaceWith(fixture, "etd_initiator"), 0);
    auto *replace = dynamic_cast<ReplaceNode *>(fixture.area().undoCommand());
    ASSERT_NE(replace, nullptr);
    // The activation is not replaced itself. Its owner changes to the new node, and the undo gives
    // it back to shop.
    EXPECT_EQ(rttiCast<EditorCoNode>(busy)->owner(), replace->newNode());
    const std::string after = saveText(fixture.collection());
    expectSwaps(fixture, before, after);
    fixture.area().toggleUndo();
    EXPECT_EQ(rttiCast<EditorCoNode>(busy)->owner(), shop);

    // An initiator carries no termination.
    fixture.connectedNode("object_termination", shop, FPoint(box.x() + box.width / 2, box.y() + box.height - 10));
    const std::string ended = saveText(fixture.collection());
    // The undone replacement is still in the undo slot at this point. The refusal must leave
    // exactly that command there, so that it can still be redone.
    UndoCommand *previous = fixture.area().undoCommand();
    EXPECT_EQ(replaceWith(fixture, "etd_initiator"), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{mayNotConnect});
    EXPECT_EQ(fixture.area().undoCommand(), previous);
    EXPECT_EQ(saveText(fixture.collection()), ended);
    EXPECT_EQ(shop->shown(), 1);
}

// A process whose flow splits at a vertex into a store and an actor; the process also feeds
// the store straight.
struct FlowNetwork : AreaFixture<DFDArea> {
    // The order of creation shows in the numbers of the diagram text: process, store, actor and
    // vertex are N0 to N3. The three flows at the vertex share its centre as their end; straight
    // bypasses the vertex, so it is no part of their network.
    FlowNetwork() : AreaFixture<DFDArea>(700, 500)
    {
        process = node("data_proc", FPoint(60, 60));
        store = node("data_store", FPoint(500, 40));
        actor = node("dfd_actor", FPoint(500, 300));
        vertex = node("data_vertex", FPoint(300, 150));
        const FPoint at = rttiCast<EGraphNode>(vertex)->center();
        in = connect("data_flow", process, vertex, FPoint(120, 100), at);
        toStore = connect("data_flow", vertex, store, at, FPoint(540, 80));
        bend(toStore, FPoint(400, 60));
        toActor = connect("data_flow", vertex, actor, at, FPoint(540, 300));
        straight = connect("data_flow", process, store, FPoint(180, 70), FPoint(500, 60));
        // The label sits on in, while the test of the network selects toStore, so it has to travel
        // with a flow that was reached through the vertex.
        labelSegment(in->firstSegment(), "order");
    }
    std::string text() { return testing::diagramText(collection()); }

    EditorComponent *process, *store, *actor, *vertex;
    EditorConnector *in, *toStore, *toActor, *straight;
};

TEST(ReplaceConnectorTest, AFlowThroughAVertexReplacesTheWholeNetwork)
{
    FlowNetwork fixture;
    fixture.toStore->select();
    const std::string before = saveText(fixture.collection());
    ASSERT_EQ(replaceWith(fixture, "update_flow"), 0);
    auto *replace = dynamic_cast<ReplaceConnector *>(fixture.area().undoCommand());
    ASSERT_NE(replace, nullptr);
    // The selected flow comes first, then the others that meet it at the vertex. straight also
    // ends at the store but is absent: the network spreads through the vertex, not through a
    // process or a store.
    EXPECT_EQ(replace->oldConnectors(), (std::vector<EditorConnector *>{fixture.toStore, fixture.in, fixture.toActor}));
    EXPECT_EQ(replace->oldNodes(), std::vector<EditorNode *>{rttiCast<EditorNode>(fixture.vertex)});
    ASSERT_EQ(replace->newNodes().size(), 1u);
    EXPECT_EQ(replace->newNodes()[0]->type(), String("update_vertex"));
    for (EditorConnector *made : replace->newConnectors()) EXPECT_EQ(made->type(), String("update_flow"));
    // C0 is straight, the one flow left as it was. The new ones follow in the order of the old
    // list: C1 for toStore with its bend, C2 for in with its label, C3 for toActor. The ends at
    // 300.5,150.5 are the centre of the vertex, half a unit from its position.
    EXPECT_EQ(fixture.text(), "N0 data_proc at 60.0,60.0\n"
                              "N1 data_store at 500.0,40.0\n"
                              "N2 dfd_actor at 500.0,300.0\n"
                              "N3 update_vertex at 300.0,150.0\n"
                              "C0 data_flow N0 -> N1: 120.0,80.0 end 500.0,60.0\n"
                              "C1 update_flow N3 -> N1: 300.5,150.5 400.0,60.0 end 540.0,80.0\n"
                              "C2 update_flow N0 -> N3: 120.0,80.0 end 300.5,150.5\n"
                              "  label C2.0 name 'order'\n"
                              "C3 update_flow N3 -> N2: 300.5,150.5 end 540.0,300.0\n");
    EXPECT_EQ(fixture.collection().selectedConnectors().count(), 3);
    expectSwaps(fixture, before, saveText(fixture.collection()));
}

TEST(ReplaceConnectorTest, ConnectorsEndingOnTheSegmentsMoveToTheNewOnes)
{
    FlowDiagram fixture;
    fixture.flow->select();
    const std::string before = saveText(fixture.collection());
    ASSERT_EQ(replaceWith(fixture, "update_flow"), 0);
    auto *replace = dynamic_cast<ReplaceConnector *>(fixture.area().undoCommand());
    ASSERT_NE(replace, nullptr);
    ASSERT_EQ(replace->newConnectors().size(), 1u);
    // feed ends on the last segment of the flow, and that segment is replaced together with the
    // flow. Without a new target feed would be tied to a component that has left the diagram.
    EXPECT_EQ(fixture.feed->toComponent(), replace->newConnectors()[0]->lastSegment());
    EXPECT_EQ(fixture.feed->shown(), 1);
    const std::string after = saveText(fixture.collection());
    // Segments are numbered from 0, so the label has to be on the third segment of the new flow.
    EXPECT_NE(fixture.text().find("label C1.2 name 'orders'"), std::string::npos);
    expectSwaps(fixture, before, after);
    fixture.area().toggleUndo();
    EXPECT_EQ(fixture.feed->toComponent(), fixture.last);
}

// Each refusal raises its message and leaves the records, the selection and the previous undo
// command as they were; the selected component outlives the refused command.
TEST(ReplaceTest, RefusalsChangeNothing)
{
    struct Case {
        const char *tool;
        int select;  // 0 the flow into the vertex, 1 the store, 2 the vertex
        std::vector<int> raised;
    };
    // There are two kinds of refusal. A tool that does not make the kind of component selected
    // gives toolOfOtherKind; a tool of the right kind whose type the attached connections do not
    // allow gives mayNotConnect.
    const Case cases[] = {
        {"data_proc", 0, {toolOfOtherKind}},   {"Select", 0, {toolOfOtherKind}},
        {"result_flow", 0, {mayNotConnect}},  // a result flows only into a store
        {"data_flow", 1, {toolOfOtherKind}},   {"note", 1, {mayNotConnect}},
        {"update_vertex", 2, {mayNotConnect}},  // the data flows may not end at it
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(std::string(each.tool) + " " + std::to_string(each.select));
        FlowNetwork fixture;
        EditorComponent *chosen = each.select == 0   ? static_cast<EditorComponent *>(fixture.in)
                                  : each.select == 1 ? fixture.store
                                                     : fixture.vertex;
        chosen->select();
        CommandLog log;
        // Fills the undo slot, so that a refusal which cleared or replaced the command would be
        // seen; with an empty slot a cleared one would pass unnoticed.
        fixture.area().setUndoCommand(std::make_unique<TestCommand>(&fixture.area(), &log));
        UndoCommand *previous = fixture.area().undoCommand();
        const std::string before = saveText(fixture.collection());
        // A component made on trial and left behind would raise this count, even if the saved text
        // did not show it.
        const int records = fixture.collection().componentCount();
        EXPECT_EQ(replaceWith(fixture, each.tool), -1);
        EXPECT_EQ(raisedNumbers(), each.raised);
        EXPECT_EQ(fixture.area().undoCommand(), previous);
        EXPECT_EQ(saveText(fixture.collection()), before);
        EXPECT_EQ(fixture.collection().componentCount(), records);
        EXPECT_EQ(chosen->shown(), 1);
        EXPECT_NE(chosen->selection(), nullptr);
        EXPECT_EQ(fixture.area().isChanged(), 0);
    }
}

TEST(ReplaceTest, AConnectorReplacementNeedsAConnector)
{
    FlowNetwork fixture;
    EditorComponent *lone = fixture.node("data_store", FPoint(60, 400));
    lone->select();
    fixture.area().setCurrentSymbol("update_flow");
    CommandStart start;
    start.area = &fixture.area();
    ExceptionHandler::current()->clear();
    // The maker is called without replaceSelection, so the refusal tested is its own: with a lone
    // node selected it raises its message and makes no command.
    EXPECT_EQ(CommandMakers::make(CommandKind::ReplaceConnector, start), nullptr);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{noConnectorToReplace});
    EXPECT_EQ(lone->shown(), 1);
}

// A data flow diagram whose collection makes no update flow after the first.
class OneUpdateFlow : public DFDCompCollection {
public:
    using DFDCompCollection::DFDCompCollection;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override
    {
        // The type is tested first, so that other connectors are not counted. For the first update
        // flow made_ is 0 and the base class makes it; for the second it is 1, so the call raises
        // 251001 and answers null, as it does for later ones.
        if (type == String("update_flow") && made_++ > 0) {
            ExceptionHandler::current()->raise(ERROR, 251001);
            return nullptr;
        }
        return DFDCompCollection::newConnector(type, start, from, to);
    }

private:
    int made_ = 0;
};

class OneUpdateFlowArea : public DFDArea {
public:
    OneUpdateFlowArea(MsGuiParent *parent, const String &name) : DFDArea(parent, name)
    {
        // The base constructor has run by now, so its collection is taken out before the diagram
        // with the limited collection is adopted.
        setCollection(nullptr);
        adoptDiagram(std::make_unique<OneUpdateFlow>(displayResources()), std::make_unique<DFDCheck>(), "dfd");
    }
};

TEST(ReplaceConnectorTest, AConnectorThatCannotBeMadeMidwayUndoesTheWholeReplacement)
{
    AreaFixture<OneUpdateFlowArea> fixture(700, 500);
    EditorComponent *process = fixture.node("data_proc", FPoint(60, 60));
    EditorComponent *store = fixture.node("data_store", FPoint(500, 40));
    EditorComponent *vertex = fixture.node("data_vertex", FPoint(300, 150));
    const FPoint at = rttiCast<EGraphNode>(vertex)->center();
    EditorConnector *in = fixture.connect("data_flow", process, vertex, FPoint(120, 100), at);
    // Together with in this makes a network of two flows. The replacement therefore fails at its
    // second new connector, when one new flow exists already and has to be taken back.
    fixture.connect("data_flow", vertex, store, at, FPoint(540, 80));
    // A flow that ends on a segment of in, so that the failure is also tested on an end attached
    // to something being replaced.
    EditorConnector *feed =
        fixture.connect("data_flow", process, in->firstSegment(), FPoint(100, 100), FPoint(200, 125));
    in->select();
    const std::string before = saveText(fixture.collection());
    const int records = fixture.collection().componentCount();
    EXPECT_EQ(replaceWith(fixture, "update_flow"), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{251001});
    // The slot was empty and must stay so: a failed replacement leaves nothing to undo.
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
    EXPECT_EQ(saveText(fixture.collection()), before);
    EXPECT_EQ(fixture.collection().componentCount(), records);
    EXPECT_EQ(feed->toComponent(), in->firstSegment());
    EXPECT_EQ(vertex->shown(), 1);
    EXPECT_NE(in->selection(), nullptr);
}

}  // namespace replace_test
}  // namespace pim
