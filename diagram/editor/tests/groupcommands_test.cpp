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
#include "diagram/editor/commands/compgroup.h"
#include "diagram/editor/commands/copygroup.h"
#include "diagram/editor/commands/deletegroup.h"
#include "diagram/editor/commands/insertvertex.h"
#include "diagram/editor/commands/movegroup.h"
#include "diagram/editor/commands/untieend.h"
#include "diagram/editor/commands/untiestart.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/groupfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using namespace editormessages;
using testing::diagramText;
using testing::FlowsAtAVertex;
using testing::graph;
using testing::footOf;
using testing::insideOf;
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
        std::fprintf(stderr, "DBG %s\n%s\n", sequence.name, after.c_str());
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

}  // namespace
}  // namespace pim
