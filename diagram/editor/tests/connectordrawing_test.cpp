// Connector drawing through the area's events on the harness: bend points added and taken back,
// the ends the rules and the vertex tests refuse, flows that split others at their vertices,
// rakes under new and existing hubs; every drawing that ends gives the diagram before it on undo
// and after it on redo, and every one abandoned leaves the diagram as it was.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/commands/connectors/insertconnector.h"
#include "diagram/editor/commands/connectors/insertrakeconnector.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/connectorfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using namespace editormessages;
using testing::AreaFixture;
using testing::FlowDiagram;
using testing::insideOf;

// Plays the user's side of a drawing on a fixture: it sends the pointer and key events, then reads
// from the area what became of the command. It is a template so that flow and class diagrams share
// it. It holds the fixture by reference, so the fixture must outlive it.
template <class Fixture> struct Drawing {
    explicit Drawing(Fixture &fixture) : fixture(fixture) {}

    // What the user does: the pointer goes there, then the button goes down and up.
    void click(const FPoint &at)
    {
        fixture.move(at);
        fixture.press(at);
        fixture.release(at);
    }
    // Sends the press alone, with no release: one press is one step taken back, and a press with
    // no bend left abandons the drawing.
    void rightClick(const FPoint &at)
    {
        fixture.move(at);
        fixture.press(at, 0, RightButtonPress);
    }
    void escape() { fixture.key(EscapeKey); }
    // The drawing still in progress, or null when the area has no current command or one of
    // another kind. A drawing that ends moves from here to kept(), as the same object.
    auto *drawn() { return dynamic_cast<InsConnBase *>(fixture.area().currentCommand()); }
    auto *kept() { return dynamic_cast<InsConnBase *>(fixture.area().undoCommand()); }
    // The messages the user was shown, empty ones left out.
    std::vector<int> told()
    {
        // Reads the messenger's whole list and does not empty it, so two calls on one fixture
        // return the earlier numbers again.
        std::vector<int> numbers;
        for (int number : fixture.messenger.reported)
            if (number) numbers.push_back(number);
        return numbers;
    }

    Fixture &fixture;
};

// Where the command is after the last event: running means still the area's current command, ended
// means kept as its undo command, dropped means in neither place.
enum Outcome { running, ended, dropped };

// The flow diagram with a note on a bend at (660, 300) and empty space below the flow.
struct NotedFlows : FlowDiagram {
    NotedFlows()
    {
        // A connector that is not a flow, with a bend of its own, so that a press at (660, 300)
        // hits a vertex that must not be split.
        note = connect("note_conn", actor, store, FPoint(520, 400), FPoint(600, 140));
        bend(note, FPoint(660, 300));
    }

    EditorConnector *note;
    // The bend of the flow that FlowDiagram already has; a data flow started here splits that flow
    // with a new data_vertex.
    const FPoint vertex{260, 300};
    const FPoint empty1{300, 460};
    const FPoint empty2{400, 470};
};

// The end of a drawing: a dropped one left the diagram as before; a kept one gives it back on
// undo and its own on redo.
template <class Fixture> void expectUndoable(Fixture &fixture, Outcome outcome, const std::string &before)
{
    // A running drawing has nothing to undo yet, so there is nothing to compare.
    if (outcome == running) return;
    if (outcome == dropped) {
        // Holds only if no earlier drawing on the same fixture was kept, since that one would
        // still be the undo command.
        EXPECT_EQ(fixture.area().undoCommand(), nullptr);
        EXPECT_EQ(fixture.text(), before);
        return;
    }
    const std::string after = fixture.text();
    // Without this, a drawing that changed nothing would pass both comparisons below.
    EXPECT_NE(after, before);
    // toggleUndo undoes and redoes by turns, so the first call must give the text from before and
    // the second the drawing's own. The diagram is left as the drawing made it.
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(fixture.text(), before);
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(fixture.text(), after);
}

TEST(ConnectorDrawing, EventSequencesAndTheirAnswers)
{
    using D = Drawing<NotedFlows>;
    // One row of the table: the tool chosen, the events sent and what must hold after the last of
    // them.
    struct Case {
        const char *name;
        const char *tool;
        std::function<void(NotedFlows &, D &)> steps;
        Outcome outcome;
        std::size_t segments;  // of the connector drawn, while running or kept
        std::vector<int> told;
        const char *shows = "";  // after the drawing
    };
    // Takes the fixture as an argument because the table is built before any fixture exists; each
    // case asks for the point in its own diagram.
    auto p = [](NotedFlows &f) { return insideOf(f.process); };
    // The segment counts include the open one that follows the pointer: a start and two presses on
    // empty space give 3, and taking one bend back gives 2. A refused start drops the command,
    // while a refused end leaves it running with its bends, so the user can end it elsewhere.
    const Case cases[] = {
        {"bends by presses on empty space",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.click(f.empty2); },
         running,
         3,
         {}},
        {"the right button takes the last bend back",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.click(f.empty2), d.rightClick(f.empty2); },
         running,
         2,
         {}},
        {"escape takes back and then abandons",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.escape(), d.escape(); },
         dropped,
         0,
         {}},
        {"a second right press abandons",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.rightClick(f.empty1), d.rightClick(f.empty1); },
         dropped,
         0,
         {}},
        {"ended on a component with a bend",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.click(insideOf(f.store)); },
         ended,
         2,
         {}},
        {"straight back to its start",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(p(f)); },
         running,
         1,
         {endsWhereItStarts}},
        {"back to its start with a bend",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.click(p(f)); },
         ended,
         2,
         {}},
        {"onto a vertex of its own",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(f.empty1), d.click(f.empty1); },
         running,
         2,
         {endsOnOwnVertex}},
        {"from a vertex of a connector that is no flow",
         "data_flow",
         [&](NotedFlows &, D &d) { d.click(FPoint(660, 300)); },
         dropped,
         0,
         {splitsNoFlow}},
        {"from a vertex of a flow of another type",
         "ctrl_flow",
         [&](NotedFlows &f, D &d) { d.click(f.vertex); },
         dropped,
         0,
         {splitsOtherFlow}},
        {"from a component the rules refuse",
         "result_flow",
         [&](NotedFlows &f, D &d) { d.click(insideOf(f.store)); },
         dropped,
         0,
         {mayNotStart}},
        {"onto a component the rules refuse",
         "result_flow",
         [&](NotedFlows &f, D &d) { d.click(p(f)), d.click(insideOf(f.actor)); },
         running,
         1,
         {mayNotConnect}},
        {"from an inner vertex, abandoned",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(f.vertex), d.escape(); },
         dropped,
         0,
         {}},
        {"from an inner vertex to a component",
         "data_flow",
         [&](NotedFlows &f, D &d) { d.click(f.vertex), d.click(f.empty1), d.click(insideOf(f.actor)); },
         ended,
         2,
         {},
         "N3 data_vertex"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // A new diagram for each case, so that the messages told and the undo command can come
        // only from this case's steps.
        NotedFlows fixture;
        fixture.area().setCurrentSymbol(each.tool);
        // Must be taken before the steps run, as it is what undo or an abandoned drawing has to
        // give back.
        const std::string before = fixture.text();
        D drawing(fixture);
        each.steps(fixture, drawing);
        EXPECT_EQ(drawing.told(), each.told);
        EXPECT_NE(fixture.text().find(each.shows), std::string::npos) << fixture.text();
        // An ended drawing is looked up as the undo command, so a case that should end but is
        // still running fails on the null below.
        InsConnBase *command = each.outcome == running ? drawing.drawn() : drawing.kept();
        if (each.outcome == dropped) {
            EXPECT_EQ(fixture.area().currentCommand(), nullptr);
        } else {
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->connector()->shownSegments().size(), each.segments);
        }
        expectUndoable(fixture, each.outcome, before);
    }
}

TEST(ConnectorDrawing, AFlowThatWouldCloseACycleThroughVerticesKeepsItsEndFree)
{
    NotedFlows fixture;
    EditorComponent *a = fixture.node("data_vertex", FPoint(200, 460));
    EditorComponent *b = fixture.node("data_vertex", FPoint(400, 460));
    // With a -> b in place, a flow drawn from b to a would close the cycle a -> b -> a, although
    // neither end is a component that starts or ends a flow itself.
    fixture.connect("data_flow", a, b, FPoint(200, 460), FPoint(400, 460));
    fixture.connect("data_flow", fixture.process, a, FPoint(140, 180), FPoint(200, 460));
    fixture.area().setCurrentSymbol("data_flow");
    Drawing<NotedFlows> drawing(fixture);
    // Half a unit away from where b was placed, which still counts as a press on the vertex.
    drawing.click(FPoint(400.5f, 460.5f));
    drawing.click(FPoint(300, 560));
    drawing.click(FPoint(200.5f, 460.5f));
    EXPECT_EQ(drawing.told(), std::vector<int>{flowCycle});
    ASSERT_NE(drawing.drawn(), nullptr);
    // The refused end must not stay attached: the drawing goes on with a free end.
    EXPECT_EQ(drawing.drawn()->connector()->toComponent(), nullptr);
    drawing.click(insideOf(fixture.store));  // elsewhere it may end
    EXPECT_NE(drawing.kept(), nullptr);
}

// A second flow from the actor to the process, bent at (200, 420).
struct TwoFlows : NotedFlows {
    TwoFlows()
    {
        second = connect("data_flow", actor, process, FPoint(500, 420), FPoint(140, 180));
        bend(second, FPoint(200, 420));
        area().setCurrentSymbol("data_flow");
    }
    // A flow from the first flow's vertex to the second's: two splits.
    void drawBetweenVertices(Drawing<TwoFlows> &drawing)
    {
        // Starts on the first flow's bend, adds one bend on the way and ends on the second flow's
        // bend, so that one command has to split two flows.
        drawing.click(vertex);
        drawing.click(FPoint(230, 360));
        drawing.click(FPoint(200, 420));
    }

    EditorConnector *second;
};

TEST(ConnectorDrawing, AFlowFromAndToVerticesOfOtherFlowsSplitsBothAndUndoesBoth)
{
    TwoFlows fixture;
    const std::string before = fixture.text();
    Drawing<TwoFlows> drawing(fixture);
    fixture.drawBetweenVertices(drawing);
    ASSERT_NE(drawing.kept(), nullptr);
    const std::string after = fixture.text();
    // Each split puts a vertex where the bend was: N3 at the start of the new flow and N4 at its
    // end, with the new flow running between them.
    EXPECT_NE(after.find("N3 data_vertex at 260.0,300.0"), std::string::npos) << after;
    EXPECT_NE(after.find("N4 data_vertex at 200.0,420.0"), std::string::npos) << after;
    EXPECT_NE(after.find("data_flow N3 -> N4"), std::string::npos) << after;
    expectUndoable(fixture, ended, before);
}

TEST(ConnectorDrawing, ACommandDestroyedDoneUndoneOrRedoneLeavesItsDiagram)
{
    // No toggle leaves the command done, one leaves it undone and two leave it redone.
    for (int toggles = 0; toggles <= 2; ++toggles) {
        SCOPED_TRACE(toggles);
        TwoFlows fixture;
        const std::string before = fixture.text();
        Drawing<TwoFlows> drawing(fixture);
        fixture.drawBetweenVertices(drawing);
        const std::string after = fixture.text();
        for (int i = 0; i < toggles; ++i) fixture.area().toggleUndo();
        // Putting nothing in the undo command's place destroys the command. What the diagram shows
        // at that moment must stay: the text from before after one toggle, the drawn one after
        // none or two.
        fixture.area().setUndoCommand(nullptr);
        EXPECT_EQ(fixture.text(), toggles == 1 ? before : after);
    }
}

// --- rakes ---

// Two classes side by side and a third below, and the rake tool.
struct Classes : AreaFixture<CADArea> {
    Classes() : AreaFixture<CADArea>(700, 500)
    {
        // The general class is at the top, between the other two, so a rake drawn upwards from
        // either has room for a hub on the way.
        general = node("cad_class", FPoint(260, 40));
        left = node("cad_class", FPoint(60, 300));
        right = node("cad_class", FPoint(460, 300));
        area().setCurrentSymbol("generalization_conn");
    }
    std::string text() { return testing::diagramText(collection()); }

    EditorComponent *general;
    EditorComponent *left;
    EditorComponent *right;
};

TEST(RakeDrawing, ARakeFromAClassMakesAHubThatFollowsTheMiddleWhileTheSecondBranchIsStraight)
{
    Classes fixture;
    const std::string before = fixture.text();
    Drawing<Classes> drawing(fixture);
    drawing.click(insideOf(fixture.left));
    // After the first click the command already has its hub and both branches: firstConnector()
    // from the class to the hub, and connector() from the hub to the pointer.
    auto *rake = dynamic_cast<InsertRakeConnector *>(drawing.drawn());
    ASSERT_NE(rake, nullptr);
    ASSERT_NE(rake->hub(), nullptr);
    const FPoint start = rake->firstConnector()->startPoint();
    fixture.move(FPoint(300, 200));
    // A hub keeps the x of its anchor: it follows the middle up and down.
    EXPECT_NEAR(rake->hub()->position().y, (200 + start.y) / 2, fixture.area().gridDelta());
    drawing.click(FPoint(330, 210));  // a bend: the hub stays
    // Read after the click, because the click itself moves the pointer and the hub with it. From a
    // start at y 300 the hub would be near y 255 here and near y 200 after the next move if it
    // still followed, so an unchanged position shows that it stopped.
    const FPoint placed = rake->hub()->position();
    fixture.move(FPoint(360, 100));
    EXPECT_EQ(rake->hub()->position(), placed);
    drawing.click(insideOf(fixture.general));
    // The pointer taken while drawing is still good: the area keeps the same command object for
    // undo.
    ASSERT_EQ(drawing.kept(), rake);
    EXPECT_EQ(rake->firstConnector()->toComponent(), rake->hub());
    EXPECT_EQ(rake->connector()->fromComponent(), rake->hub());
    EXPECT_EQ(rake->connector()->toComponent(), fixture.general);
    expectUndoable(fixture, ended, before);
}

TEST(RakeDrawing, ARakeFromAnExistingHubHangsUnderThatHub)
{
    Classes fixture;
    Drawing<Classes> drawing(fixture);
    drawing.click(insideOf(fixture.left));
    drawing.click(insideOf(fixture.general));
    auto *first = dynamic_cast<InsertRakeConnector *>(drawing.kept());
    ASSERT_NE(first, nullptr);
    EGraphNode *hub = first->hub();
    // Taken with the first rake in place, so undoing the second drawing must give back that rake
    // and not the bare classes.
    const std::string before = fixture.text();
    drawing.click(hub->center());
    InsConnBase *under = drawing.drawn();
    ASSERT_NE(under, nullptr);
    // The new branch starts at the hub that is there already; no second hub is put between.
    EXPECT_EQ(under->connector()->fromComponent(), hub);
    drawing.click(insideOf(fixture.right));
    ASSERT_EQ(drawing.kept(), under);
    EXPECT_EQ(under->connector()->toComponent(), fixture.right);
    expectUndoable(fixture, ended, before);
}

// A class diagram whose collection makes no branch from a hub.
class NoBranchFromHub : public CADCompCollection {
public:
    using CADCompCollection::CADCompCollection;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override
    {
        // Only connectors that start at a hub fail. The branch from the class to the hub starts at
        // the class and is made as usual, so the failure comes when the hub and first branch
        // already exist. A start without a component or a fact goes on to the base class.
        if (from && from->fact() && from->fact()->kind == RAKE_NODE) return nullptr;
        return CADCompCollection::newConnector(type, start, from, to);
    }
};

class HublessArea : public CADArea {
public:
    HublessArea(MsGuiParent *parent, const String &name) : CADArea(parent, name)
    {
        // The area lets go of its collection before it adopts the one that refuses branches,
        // together with new rule checks.
        setCollection(nullptr);
        adoptDiagram(std::make_unique<NoBranchFromHub>(displayResources()), std::make_unique<CADCheck>(), "cad");
    }
};

TEST(RakeDrawing, AHubWhoseSecondBranchCannotBeMadeIsTakenBackWithTheFirst)
{
    AreaFixture<HublessArea> fixture(700, 500);
    EditorComponent *left = fixture.node("cad_class", FPoint(60, 300));
    fixture.area().setCurrentSymbol("generalization_conn");
    const std::string before = testing::diagramText(fixture.collection());
    Drawing<AreaFixture<HublessArea>> drawing(fixture);
    // One press is enough, since the hub and both branches are made at the start of the drawing.
    drawing.click(insideOf(left));
    EXPECT_EQ(fixture.area().currentCommand(), nullptr);
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
    EXPECT_EQ(testing::diagramText(fixture.collection()), before);
    // The class alone is left: a hub that stayed would make 2 nodes, and a first branch that
    // stayed would make 1 connector.
    EXPECT_EQ(fixture.collection().nodes().count(), 1);
    EXPECT_EQ(fixture.collection().connectors().count(), 0);
    // The handler is reached without the fixture, so it is emptied here and hands nothing on to a
    // later test.
    ExceptionHandler::current()->clear();
}

}  // namespace
}  // namespace pim
