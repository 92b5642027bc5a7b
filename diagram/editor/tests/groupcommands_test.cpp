// Undo tables of moving, copying and deleting groups, inserting vertices and untying connector
// ends, driven through the area's events and operations on a data flow, a class, a state and a
// sequence diagram: the diagram's text after each edit, after undo (as before) and after redo
// (as after); refusals that change nothing and keep the previous undo command; each command
// destroyed in both states.

#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/commands/groups/compgroup.h"
#include "diagram/editor/commands/groups/copygroup.h"
#include "diagram/editor/commands/groups/deletegroup.h"
#include "diagram/editor/commands/connectors/insertconnector.h"
#include "diagram/editor/commands/connectors/insertvertex.h"
#include "diagram/editor/commands/groups/movegroup.h"
#include "diagram/editor/commands/connectors/untieend.h"
#include "diagram/editor/commands/connectors/untiestart.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/groupfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using namespace editormessages;
using testing::ClassesAndRake;
using testing::CommandLog;
using testing::diagramText;
using testing::EndingLifeline;
using testing::FlowsAtAVertex;
using testing::footOf;
using testing::graph;
using testing::insideOf;
using testing::TestCommand;
using testing::TwoRegions;
using wire::raisedNumbers;

// One edit on a fresh fixture, after its preparation: true when it left its command as the undo
// command.
template <class Fixture> struct Sequence {
    Sequence(const char *name, std::function<bool(Fixture &)> edit, std::function<void(Fixture &)> prepare = {})
        : name(name), edit(std::move(edit)), prepare(std::move(prepare))
    {}
    const char *name;
    std::function<bool(Fixture &)> edit;
    std::function<void(Fixture &)> prepare;
};

template <class Fixture> void expectUndoTable(const std::vector<Sequence<Fixture>> &sequences)
{
    for (const Sequence<Fixture> &sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        Fixture fixture;
        if (sequence.prepare) sequence.prepare(fixture);
        const std::string before = fixture.text();
        ASSERT_TRUE(sequence.edit(fixture));
        ASSERT_EQ(fixture.area().currentCommand(), nullptr);
        const std::string after = fixture.text();
        EXPECT_NE(after, before);
        fixture.area().toggleUndo();
        EXPECT_EQ(fixture.text(), before);
        fixture.area().toggleUndo();
        EXPECT_EQ(fixture.text(), after);
        fixture.area().toggleUndo();
        EXPECT_EQ(fixture.text(), before);
        fixture.area().toggleUndo();
        EXPECT_EQ(fixture.text(), after);
        EXPECT_TRUE(fixture.selectionListsHoldShownSelected());
    }
}

// Each state survives the command's end: dropped by the area, by the next command, at save and
// at quit time (the collection goes with the command), by the area's deletion.
template <class Fixture> void expectLifetimes(const std::vector<Sequence<Fixture>> &sequences)
{
    for (const Sequence<Fixture> &sequence : sequences)
        for (int toggles = 0; toggles <= 1; ++toggles) {
            SCOPED_TRACE(std::string(sequence.name) + (toggles ? " undone" : " done"));
            {
                Fixture fixture;
                if (sequence.prepare) sequence.prepare(fixture);
                const std::string before = fixture.text();
                ASSERT_TRUE(sequence.edit(fixture));
                const std::string after = fixture.text();
                if (toggles) fixture.area().toggleUndo();
                fixture.area().setUndoCommand(nullptr);
                EXPECT_EQ(fixture.text(), toggles ? before : after);
                fixture.collection().commitAll();
                EXPECT_TRUE(fixture.selectionListsHoldShownSelected());
            }
            {
                Fixture fixture;
                if (sequence.prepare) sequence.prepare(fixture);
                ASSERT_TRUE(sequence.edit(fixture));
                if (toggles) fixture.area().toggleUndo();
                fixture.area().setCollection(nullptr);  // the area's release of its diagram
            }
        }
}

std::vector<Sequence<FlowsAtAVertex>> flowSequences()
{
    using F = FlowsAtAVertex;
    return {
        {"a group moved from a fractional position",
         [](F &f) {
             f.area().setGridDelta(10);
             f.left->select();
             f.store->select();
             f.drag(insideOf(f.left), insideOf(f.left) + FPoint(57, 33));
             return f.kept<MoveGroup>();
         },
         [](F &f) { graph(f.left)->moveTo(FPoint(13.2f, 7.9f)); }},
        {"the move operation",
         [](F &f) {
             f.lower->select();
             if (f.area().moveSelection() != 0) return false;
             f.move(FPoint(300, 420));
             f.release(FPoint(300, 420));
             return f.kept<MoveGroup>();
         }},
        {"a free vertex",
         [](F &f) {
             f.drag(f.selfBend->vertex(), f.selfBend->vertex() + FPoint(30, 30));
             return f.kept<MoveGroup>();
         }},
        {"copies placed",
         [](F &f) {
             f.left->select();
             f.store->select();
             if (f.area().copySelection() != 0) return false;
             f.move(FPoint(400, 500));
             f.move(FPoint(420, 520));
             f.release(FPoint(420, 520));
             return f.kept<CopyGroup>();
         }},
        {"a node deleted with its flow, the vertex joining the others",
         [](F &f) {
             f.left->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"one of two flows into a vertex deleted: the other two join",
         [](F &f) {
             f.fromLeft->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"the only flow out of a vertex deleted: the vertex and its flows go",
         [](F &f) {
             f.out->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"the only flow into a vertex deleted: the vertex goes too",
         [](F &f) {
             f.intoFork->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"a vertex inserted and dragged",
         [](F &f) {
             f.area().setCurrentSymbol("Vertex");
             const FPoint on = f.middleOf(f.out);
             f.press(on);
             f.move(on + FPoint(0, 60), LeftButtonHeld);
             f.release(on + FPoint(0, 60));
             return f.kept<InsertVertex>();
         }},
        {"an end untied, a bend added, re-attached",
         [](F &f) {
             f.drag(f.nearEnd(f.out), FPoint(600, 420));
             f.click(FPoint(600, 420));
             f.attach(footOf(f.left));

             return f.kept<UntieEnd>();
         }},
        {"an end untied from the vertex it leaves joined, attached where the vertex was",
         [](F &f) {
             // The joined flow bends there: the press splits it among the segments the join gave it.
             const FPoint joint = graph(f.vertex)->center();
             f.drag(f.nearEnd(f.fromLeft), FPoint(450, 100));
             f.attach(joint);
             return f.kept<UntieEnd>() && !f.vertex->shown();
         }},
        {"a start untied and re-attached",
         [](F &f) {
             f.drag(f.nearStart(f.fromLeft), FPoint(200, 380));
             f.attach(footOf(f.lower));
             return f.kept<UntieStart>();
         }},
        {"a start untied with two bends and re-attached",
         [](F &f) {
             f.drag(f.nearStart(f.fromLeft), FPoint(200, 380));
             f.click(FPoint(200, 380));
             f.click(FPoint(160, 420));
             f.key(EscapeKey);  // the second bend taken back
             f.attach(footOf(f.lower));
             return f.kept<UntieStart>();
         }},
    };
}

TEST(GroupCommandsTest, FlowEditsUndoToTheDiagramBeforeAndRedoToTheOneAfter)
{
    expectUndoTable(flowSequences());
}

TEST(GroupCommandsTest, FlowEditsLeaveTheirStateWhenTheCommandIsDestroyed)
{
    expectLifetimes(flowSequences());
}

// The second flow splits the flow the first one's split made; an untying that joins the first
// split again is running when the area goes, and deletes that flow with the segments the second
// split hid. The undo command, older, has to go first (ASan).
TEST(GroupCommandsTest, TheAreaGoesWhileAnUntyingJoinsAFlowTheUndoCommandSplit)
{
    FlowsAtAVertex f;
    const FPoint first(420, 120);
    const FPoint second(500, 120);
    f.bend(f.out, second);
    f.bend(f.out, first);  // each bend goes after the first segment
    f.area().setCurrentSymbol("data_flow");
    f.click(first);
    f.attach(footOf(f.left));
    ASSERT_TRUE(f.kept<InsertConnector>());
    EditorConnector *drawn = static_cast<InsertConnector *>(f.area().undoCommand())->connector();
    f.click(second);
    f.attach(footOf(f.lower));
    ASSERT_TRUE(f.kept<InsertConnector>());
    f.area().setCurrentSymbol("Select");
    f.move(f.nearStart(drawn));
    f.press(f.nearStart(drawn));
    f.move(FPoint(700, 300), LeftButtonHeld);
    f.release(FPoint(700, 300));
    EXPECT_NE(dynamic_cast<UntieStart *>(f.area().currentCommand()), nullptr);
}

// A note's line ends on the association: it follows the segment when the association moves.
void noteOnAssociation(ClassesAndRake &f)
{
    f.connect("note_conn", f.note, f.association->firstSegment(), graph(f.note)->center(), f.onAssociation());
}

std::vector<Sequence<ClassesAndRake>> classSequences()
{
    using F = ClassesAndRake;
    return {
        {"a connector alone",
         [](F &f) {
             f.drag(f.onAssociation(), f.onAssociation() + FPoint(0, 40));
             return f.kept<MoveGroup>();
         }},
        {"a folded class moved with its association",
         [](F &f) {
             f.folded->select();
             if (f.area().moveSelection() != 0) return false;
             f.move(FPoint(640, 300));
             f.release(FPoint(640, 300));
             return f.kept<MoveGroup>();
         }},
        {"a folded class, a note and a container copied",
         [](F &f) {
             f.folded->select();
             f.note->select();
             f.container->select();
             if (f.area().copySelection() != 0) return false;
             f.move(FPoint(400, 360));
             f.release(FPoint(400, 360));
             return f.kept<CopyGroup>();
         }},
        {"an association's end untied from under a note's line, a bend added, attached elsewhere",
         [](F &f) {
             f.drag(f.nearEnd(f.association), FPoint(500, 300));
             f.click(FPoint(500, 300));
             f.attach(graph(f.right)->center());
             return f.kept<UntieEnd>();
         },
         noteOnAssociation},
        {"one subclass deleted: the hub stays",
         [](F &f) {
             f.left->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"both subclasses deleted: the hub and its flows out go",
         [](F &f) {
             f.left->select();
             f.right->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
    };
}

std::vector<Sequence<TwoRegions>> stateSequences()
{
    using F = TwoRegions;
    return {
        {"a super state moved with its regions and the state inside",
         [](F &f) {
             f.superState->select();
             if (f.area().moveSelection() != 0) return false;
             f.move(FPoint(300, 400));
             f.release(FPoint(300, 400));
             return f.kept<MoveGroup>();
         }},
        {"a super state deleted with its regions and the transition of the state inside",
         [](F &f) {
             f.superState->select();
             f.inner->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"a super state deleted, its right region selected first",
         [](F &f) {
             f.right->select();
             f.superState->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"a super state copied",
         [](F &f) {
             f.superState->select();
             if (f.area().copySelection() != 0) return false;
             f.move(FPoint(560, 500));
             f.release(FPoint(560, 500));
             return f.kept<CopyGroup>();
         }},
    };
}

std::vector<Sequence<EndingLifeline>> lifelineSequences()
{
    using F = EndingLifeline;
    return {
        {"a lifeline moved with its termination and message",
         [](F &f) {
             f.line->select();
             if (f.area().moveSelection() != 0) return false;
             f.move(graph(f.line)->boundingBox().center() + FPoint(60, 30));
             f.release(graph(f.line)->boundingBox().center());
             return f.kept<MoveGroup>();
         }},
        {"a lifeline deleted with its termination and message",
         [](F &f) {
             f.line->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
        {"a termination deleted",
         [](F &f) {
             f.termination->select();
             return f.area().deleteSelection() == 0 && f.kept<DeleteGroup>();
         }},
    };
}

TEST(GroupCommandsTest, ClassStateAndSequenceEditsUndoAndRedo)
{
    expectUndoTable(classSequences());
    expectUndoTable(stateSequences());
    expectUndoTable(lifelineSequences());
}

TEST(GroupCommandsTest, ClassStateAndSequenceEditsLeaveTheirStateWhenTheCommandIsDestroyed)
{
    expectLifetimes(classSequences());
    expectLifetimes(stateSequences());
    expectLifetimes(lifelineSequences());
}

// The press on an association starts nothing to keep, the deletion hides it with its label, a
// release over the hidden label and the return key must not edit it: undo and redo of the
// deletion stay sound once the deletion is dropped, as the editor events fuzz target found.
TEST(GroupCommandsTest, TheLabelOfADeletedAssociationCannotBeEdited)
{
    ClassesAndRake f;
    const FPoint on = f.onAssociation();
    f.move(on);
    f.press(on);
    f.release(on);
    f.association->select();
    ASSERT_EQ(f.area().deleteSelection(), 0);
    const std::string deleted = f.text();
    for (EditorSegment *segment : f.association->shownSegments())
        for (FILabel *label : segment->labels())
            if (auto *text = dynamic_cast<EditorLabel *>(label)) {
                const FPoint at = text->boundingBox().center();
                f.press(at);
                f.release(at);
                f.key(ReturnKey);
            }
    EXPECT_TRUE(f.kept<DeleteGroup>());
    f.area().toggleUndo();
    f.area().toggleUndo();
    EXPECT_EQ(f.text(), deleted);
}

// With focus following the pointer, text dropped while copies follow it hits the label of a copy
// under it; the copies given up go with their labels, and the area must not turn off the editing
// display of a label that is gone, as the editor events fuzz target found.
TEST(GroupCommandsTest, CopiesGivenUpUnderThePointerLeaveTheAreaNoLabelOfTheirs)
{
    testing::AreaFixture<STDArea> f;
    EditorComponent *state = f.node("state", FPoint(100, 100));
    auto *name = dynamic_cast<EditorLabel *>(state->fiComponent()->labels().first());
    ASSERT_NE(name, nullptr);
    f.area().setDrawingSize(1000, 600);
    f.area().setPointerFocus(1);
    state->select();
    ASSERT_EQ(f.area().copySelection(), 0);
    f.move(FPoint(200, 150));
    f.move(FPoint(300, 250));
    EditorComponent *copy = f.collection().componentAt(1);
    ASSERT_NE(copy, nullptr);
    auto *copiedName = dynamic_cast<EditorLabel *>(copy->fiComponent()->labels().first());
    ASSERT_NE(copiedName, nullptr);
    const FPoint onCopiedName = copiedName->boundingBox().center();
    const QPoint screen = f.area().viewport()->mapToGlobal(f.area().devicePoint(onCopiedName));
    MsTfrFormat format("STRING");
    f.area().dataArrived(format, String("x"), 1, screen.x(), screen.y());
    ASSERT_EQ(f.area().hitLabel(), static_cast<FILabel *>(copiedName));
    f.key(EscapeKey);
    EXPECT_EQ(f.area().currentCommand(), nullptr);
    EXPECT_EQ(f.collection().componentAt(1), nullptr);
    EXPECT_EQ(f.area().hitLabel(), nullptr);
    EXPECT_FALSE(name->isEditing());
}

// A fold after a deletion drops the deletion, which deletes the association it hid: the fold
// must not have recorded that association's end for its undo, as the editor events fuzz target
// found with a resize.
TEST(GroupCommandsTest, AFoldAfterADeletionRecordsNoEndOfTheDeletedAssociation)
{
    ClassesAndRake f;
    f.association->select();
    ASSERT_EQ(f.area().deleteSelection(), 0);
    const std::string deleted = f.text();
    f.area().deselectAll();
    f.general->select();
    ASSERT_EQ(f.area().changeClassesFoldState(1), 0);
    f.area().toggleUndo();
    EXPECT_EQ(f.text(), deleted);
}

// The selection moved by the area's operation, its centre released at the point: true when the
// move was kept.
template <class Fixture> bool movedSelectionTo(Fixture &f, const FPoint &to)
{
    if (f.area().moveSelection() != 0) return false;
    f.move(to);
    f.release(to);
    return f.template kept<MoveGroup>();
}

// A diagram that was already out of shape before a move (a connected node outside its host, an
// end away from its node): the move puts these in place, which shifting back by the drag's
// offset does not undo, as the editor events fuzz target found.
TEST(GroupCommandsTest, AMoveOfADiagramOutOfShapeUndoesToItAndRedoesToTheMovedOne)
{
    expectUndoTable(std::vector<Sequence<TwoRegions>>{
        {"a super state moved, its history state outside it",
         [](TwoRegions &f) {
             f.superState->select();
             return movedSelectionTo(f, FPoint(300, 400));
         },
         [](TwoRegions &f) {
             auto *history = rttiCast<EditorCoNode>(f.connectedNode("history_state", f.superState, FPoint(150, 150)));
             history->placeAt(FPoint(600, 500));
             history->takePlacement();
         }},
    });
    expectUndoTable(std::vector<Sequence<ClassesAndRake>>{
        {"a class moved, a note's line ending away from it",
         [](ClassesAndRake &f) {
             f.left->select();
             return movedSelectionTo(f, FPoint(200, 480));
         },
         [](ClassesAndRake &f) {
             EditorConnector *line =
                 f.connect("note_conn", f.note, f.left, graph(f.note)->center(), graph(f.left)->center());
             line->placeEndPoint(graph(f.left)->boundingBox().origin - FPoint(30, 20));
         }},
    });
}

// A refused or abandoned edit on a fresh fixture: the diagram as before, the numbers the user was
// told, then those that were raised, and the undo command that was there before still there.
template <class Fixture> struct Refusal {
    const char *name;
    std::function<void(Fixture &)> edit;
    std::vector<int> numbers;
    std::function<void(Fixture &)> prepare = {};
};

// Drags the association's grip away, bends it twice and moves on, then takes the two bends and the
// untying back by Escape.
template <class Untying> void untieAddTwoBendsAndTakeAllBack(ClassesAndRake &f, const FPoint &grip, const FPoint &to)
{
    f.drag(grip, to);
    f.click(FPoint(420, 200));
    f.click(FPoint(430, 330));
    f.move(FPoint(200, 350));
    EXPECT_NE(dynamic_cast<Untying *>(f.area().currentCommand()), nullptr);
    f.key(EscapeKey);
    f.key(EscapeKey);
    f.key(EscapeKey);
}

template <class Fixture> void expectRefusals(const std::vector<Refusal<Fixture>> &refusals)
{
    for (const Refusal<Fixture> &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        Fixture fixture;
        CommandLog log;
        auto previous = std::make_unique<TestCommand>(&fixture.area(), &log);
        UndoCommand *kept = previous.get();
        fixture.area().setUndoCommand(std::move(previous));
        if (refusal.prepare) refusal.prepare(fixture);
        const std::string before = fixture.text();
        ExceptionHandler::current()->clear();
        refusal.edit(fixture);
        EXPECT_EQ(fixture.area().currentCommand(), nullptr);
        EXPECT_EQ(fixture.text(), before);
        EXPECT_EQ(fixture.area().undoCommand(), kept);
        // Each motion of a drag that was refused tries again, and is refused again.
        std::vector<int> told;
        auto tell = [&told](int number) {
            if (number && (told.empty() || told.back() != number)) told.push_back(number);
        };
        for (int number : fixture.messenger.reported) tell(number);
        for (int number : raisedNumbers()) tell(number);
        EXPECT_EQ(told, refusal.numbers);
        EXPECT_TRUE(fixture.selectionListsHoldShownSelected());
        ExceptionHandler::current()->clear();
    }
}

TEST(GroupCommandsTest, RefusedAndAbandonedFlowEditsChangeNothingAndKeepThePreviousUndoCommand)
{
    using F = FlowsAtAVertex;
    expectRefusals<F>({
        {"the inner vertices of a self loop deleted",
         [](F &f) {
             for (EditorSegment *segment : f.selfLoop->shownSegments())
                 if (segment != f.selfLoop->firstSegment()) segment->select();
             EXPECT_EQ(f.area().deleteSelection(), -1);
         },
         {endsWhereItStarts}},
        {"a vertex copied",
         [](F &f) {
             f.left->select();
             f.vertex->select();
             EXPECT_EQ(f.area().copySelection(), -1);
         },
         {copiesPlainNodesOnly}},
        {"the only flow into a vertex untied",
         [](F &f) {
             f.drag(f.nearEnd(f.intoFork), FPoint(100, 650));
             f.key(EscapeKey);
         },
         {keepsLastIncoming}},
        {"the only flow out of a vertex untied",
         [](F &f) {
             f.drag(f.nearStart(f.out), FPoint(400, 100));
             f.key(EscapeKey);
         },
         {keepsLastOutgoing}},
        {"an untying whose join is refused",
         [](F &f) {
             f.fromLower->setProperty("owner", "ann");
             f.out->setProperty("rate", "daily");
             f.drag(f.nearEnd(f.fromLeft), FPoint(200, 20));
         },
         {bothHaveProperties}},
        {"a join refused by a deletion",
         [](F &f) {
             f.fromLower->setProperty("owner", "ann");
             f.out->setProperty("rate", "daily");
             f.fromLeft->select();
             EXPECT_EQ(f.area().deleteSelection(), -1);
         },
         {bothHaveProperties}},
        {"a group move given up by escape",
         [](F &f) {
             f.left->select();
             f.store->select();
             const FPoint from = insideOf(f.left);
             f.move(from);
             f.press(from);
             f.move(from + FPoint(40, 40), LeftButtonHeld);
             f.move(from + FPoint(90, 70), LeftButtonHeld);
             f.key(EscapeKey);
         },
         {}},
        {"a group begun partly outside the drawing, dragged in, given up by escape",
         [](F &f) {
             graph(f.left)->moveTo(FPoint(-30, 20));
             f.left->select();
             ASSERT_EQ(f.area().moveSelection(), 0);
             f.move(FPoint(200, 120));
             EXPECT_GE(graph(f.left)->position().x, 0);
             f.key(EscapeKey);
             EXPECT_EQ(graph(f.left)->position(), FPoint(-30, 20));
             graph(f.left)->moveTo(FPoint(60, 60));
         },
         {}},
        {"copies given up by the right button",
         [](F &f) {
             f.left->select();
             ASSERT_EQ(f.area().copySelection(), 0);
             f.move(FPoint(400, 500));
             f.press(FPoint(400, 500), 0, RightButtonPress);
         },
         {}},
        {"one of two flows into a vertex untied, then escape",
         [](F &f) {
             f.drag(f.nearEnd(f.fromLeft), FPoint(200, 20));
             EXPECT_NE(dynamic_cast<UntieEnd *>(f.area().currentCommand()), nullptr);
             EXPECT_FALSE(f.vertex->shown());  // joined at once
             f.key(EscapeKey);
         },
         {}},
    });
}

TEST(GroupCommandsTest, RefusedClassAndStateEditsChangeNothingAndKeepThePreviousUndoCommand)
{
    expectRefusals<ClassesAndRake>({
        {"a hub copied",
         [](ClassesAndRake &f) {
             f.hub->select();
             EXPECT_EQ(f.area().copySelection(), -1);
         },
         {copiesPlainNodesOnly}},
        {"a rake's start taken away from its hub",
         [](ClassesAndRake &f) {
             f.drag(f.nearStart(f.toGeneral, 0.2f), FPoint(200, 200));  // clear of the hub
             f.attach(footOf(f.right));
             f.key(EscapeKey);
         },
         {mayNotConnect}},
        {"an association's end untied from under a note's line, two bends added, taken back by escape",
         [](ClassesAndRake &f) {
             untieAddTwoBendsAndTakeAllBack<UntieEnd>(f, f.nearEnd(f.association), FPoint(500, 300));
         },
         {},
         noteOnAssociation},
        {"an association's start untied from under a note's line, two bends added, taken back by escape",
         [](ClassesAndRake &f) {
             untieAddTwoBendsAndTakeAllBack<UntieStart>(f, f.nearStart(f.association), FPoint(420, 200));
         },
         {},
         noteOnAssociation},
    });
    expectRefusals<TwoRegions>({
        {"a region copied",
         [](TwoRegions &f) {
             f.right->select();
             EXPECT_EQ(f.area().copySelection(), -1);
         },
         {repeatedOnHost}},
        {"a super state copied with one of its regions",
         [](TwoRegions &f) {
             f.superState->select();
             f.right->select();
             EXPECT_EQ(f.area().copySelection(), -1);
         },
         {repeatedOnHost}},
    });
}

}  // namespace
}  // namespace pim
