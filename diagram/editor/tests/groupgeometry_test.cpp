// The geometry of component groups on the recording area: a dragged group stops whole at the
// drawing's border, the first member snaps to the grid at the first motion, copies take their
// originals' sizes, a moved class keeps its size through later layouts; and what a deletion
// gathers beyond the selection, as member lists.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/groups/compgroup.h"
#include "diagram/editor/commands/groups/copygroup.h"
#include "diagram/editor/commands/groups/movegroup.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/tests/groupfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace pim {
namespace {

using testing::ClassesAndRake;
using testing::FlowsAtAVertex;
using testing::graph;

TEST(GroupGeometryTest, AGroupDraggedIntoTheCornerStopsWholeWhereItWouldLeaveTheDrawing)
{
    FlowsAtAVertex f;
    f.left->select();
    f.lower->select();
    CompGroup group(&f.collection(), graph(f.left)->center());
    const FPoint limit = drawingLimit(&f.area());
    const FPoint apart = graph(f.lower)->position() - graph(f.left)->position();
    for (int step = 1; step <= 20; ++step) group.dragTo(graph(f.left)->center() - FPoint(7, 9), 1, limit);
    const FRectangle box = group.box();
    EXPECT_GE(box.x(), 0);
    EXPECT_GE(box.y(), 0);
    EXPECT_LT(box.y(), 9);  // the last step that fitted was taken
    EXPECT_EQ(graph(f.lower)->position() - graph(f.left)->position(), apart);
    // A step beyond the corner moves nothing, not even the members that would fit.
    const FPoint before = graph(f.lower)->position();
    group.dragTo(group.referencePoint() - FPoint(0, 50), 1, limit);
    EXPECT_EQ(graph(f.lower)->position(), before);
    group.dragTo(group.referencePoint() + FPoint(limit.x, 0), 1, limit);
    EXPECT_EQ(graph(f.lower)->position(), before);
}

TEST(GroupGeometryTest, WithGridTenTheFirstNodeSnapsAtTheFirstTinyMotion)
{
    testing::TwoRegions f;
    f.area().setGridDelta(10);
    EGraphNode *state = graph(f.outside);
    state->moveTo(FPoint(3, 3));
    f.outside->select();
    ASSERT_EQ(f.area().moveSelection(), 0);
    const FPoint centre = state->center();
    f.move(centre + FPoint(0.5f, 0.5f));
    EXPECT_NE(state->position(), FPoint(3, 3));
    EXPECT_EQ(state->snapToGrid(state->position(), 10), state->position());
    f.release(centre);
    f.area().toggleUndo();
    EXPECT_EQ(state->position(), FPoint(3, 3));  // unsnapped, where it was
}

// A move ended before any motion is kept, and its redo puts the group where it was, not at the
// drawing's origin.
TEST(GroupGeometryTest, AMoveReleasedWithoutAMotionUndoesAndRedoesToTheSamePlace)
{
    FlowsAtAVertex f;
    f.store->select();
    const std::string before = f.text();
    ASSERT_EQ(f.area().moveSelection(), 0);
    f.release(FPoint(20, 20));
    ASSERT_TRUE(f.kept<MoveGroup>());
    f.area().toggleUndo();
    EXPECT_EQ(f.text(), before);
    f.area().toggleUndo();
    EXPECT_EQ(f.text(), before);
}

TEST(GroupGeometryTest, ACopiedContainerAndFoldedClassTakeTheirOriginalsSizes)
{
    ClassesAndRake f;
    const FRectangle grown = graph(f.container)->boundingBox();
    graph(f.container)->setBox(FRectangle(grown.origin, grown.width + 40, grown.height + 30));
    f.container->select();
    f.folded->select();
    ASSERT_EQ(f.area().copySelection(), 0);
    auto *copy = dynamic_cast<CopyGroup *>(f.area().currentCommand());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->copies()->nodes().size(), 2u);
    const EditorComponent *originals[] = {f.container, f.folded};
    for (int i = 0; i < 2; ++i) {
        const FRectangle own = graph(const_cast<EditorComponent *>(originals[i]))->boundingBox();
        const FRectangle made = copy->copies()->nodes()[std::size_t(i)]->boundingBox();
        EXPECT_EQ(made, own) << originals[i]->type().view();
    }
}

// The association, horizontal before, slants after the move. A later layout of the whole diagram
// (a class read in, say) fits the class to its labels and its straight connector ends: the
// slanting end on its border must not widen it by half a character (as a scaled area's save
// showed).
TEST(GroupGeometryTest, AClassMovedInAScaledAreaKeepsItsSizeThroughLaterLayouts)
{
    ClassesAndRake f;
    f.area().setScale(0.85f);
    EGraphNode *general = graph(f.general);
    const FRectangle before = general->boundingBox();
    f.general->select();
    ASSERT_EQ(f.area().moveSelection(), 0);
    const FPoint lower = general->center() + FPoint(0, 40);
    f.move(lower);
    f.release(lower);
    ASSERT_TRUE(f.kept<MoveGroup>());
    ASSERT_FALSE(f.association->firstSegment()->isHorizontal());
    for (int layout = 0; layout < 2; ++layout) {
        f.collection().layoutAll();
        const FRectangle after = general->boundingBox();
        EXPECT_EQ(after.width, before.width) << "layout " << layout;
        EXPECT_EQ(after.height, before.height) << "layout " << layout;
    }
}

// --- what a deletion gathers ---

template <class Fixture> struct Gathered {
    const char *name;
    std::function<void(Fixture &)> select;
    const char *members;
};

// The members by the diagram text's names: nodes, connectors, connected nodes, free segments,
// the vertices joined.
std::string memberText(CompCollection &collection, const CompGroup &group)
{
    std::map<const EditorComponent *, std::string> names;
    int index = 0;
    for (FINode *record : collection.nodes()) names[rttiCast<EditorComponent>(record)] = "N" + std::to_string(index++);
    index = 0;
    for (FIConnector *record : collection.connectors()) {
        auto *connector = rttiCast<EditorConnector>(record);
        const std::string own = "C" + std::to_string(index++);
        names[connector] = own;
        int segment = 0;
        for (EditorSegment *each : connector->shownSegments()) names[each] = own + "." + std::to_string(segment++);
    }
    std::string text;
    auto list = [&](const char *what, const auto &members) {
        text += what;
        for (const auto *member : members) text += " " + names[member];
        text += ";";
    };
    list("nodes", group.nodes());
    list(" connectors", group.connectors());
    list(" free", group.freeSegments());
    text += " joins";
    for (const auto &join : group.joins()) text += " " + names[join->vertex()];
    return text;
}

template <class Fixture, std::size_t n> void expectGathered(const Gathered<Fixture> (&rows)[n])
{
    for (const Gathered<Fixture> &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        row.select(f);
        CompGroup group(&f.collection());
        ASSERT_EQ(group.collectForRemoval(f.area().editorCheck()), 0);
        EXPECT_EQ(memberText(f.collection(), group), row.members);
    }
}

TEST(GroupGeometryTest, ADeletionGathersAttachedConnectorsOrphanedVerticesAndJoins)
{
    // N0 left, N1 lower, N2 vertex, N3 store, N4 loop, N5 fork; C0 left to vertex, C1 lower to
    // vertex, C2 vertex to store, C3 the self loop, C4 loop to fork, C5 fork to lower, C6 fork
    // to store.
    using F = FlowsAtAVertex;
    const Gathered<F> rows[] = {
        {"a process with one of two flows into a vertex", [](F &f) { f.left->select(); },
         "nodes N0; connectors C0; free; joins N2"},
        {"one of two flows into a vertex", [](F &f) { f.fromLeft->select(); }, "nodes; connectors C0; free; joins N2"},
        {"both flows into a vertex",
         [](F &f) {
             f.fromLeft->select();
             f.fromLower->select();
         },
         "nodes N2; connectors C0 C1 C2; free; joins"},
        {"the only flow out of a vertex", [](F &f) { f.out->select(); }, "nodes N2; connectors C2 C0 C1; free; joins"},
        {"the looping process, its fork going with its flows", [](F &f) { f.loop->select(); },
         "nodes N4 N5; connectors C3 C4 C5 C6; free; joins"},
        {"a bend of the self loop", [](F &f) { f.selfBend->select(); }, "nodes; connectors; free C3.2; joins"},
        {"the store, a vertex joining", [](F &f) { f.store->select(); },
         "nodes N3 N2; connectors C2 C6 C0 C1; free; joins N5"},
    };
    expectGathered(rows);
}

TEST(GroupGeometryTest, ADeletionTakesAHubLeftWithoutConnectorsInAndItsConnectorsOut)
{
    // N0 general, N1 left, N2 right, N3 hub, N4 folded; C0 left to hub, C1 right to hub, C2 hub
    // to general, C3 hub to folded, C4 the association.
    using F = ClassesAndRake;
    const Gathered<F> rows[] = {
        {"one subclass", [](F &f) { f.left->select(); }, "nodes N1; connectors C0; free; joins"},
        {"both subclasses",
         [](F &f) {
             f.left->select();
             f.right->select();
         },
         "nodes N1 N2 N3; connectors C0 C1 C2 C3; free; joins"},
        {"the general class", [](F &f) { f.general->select(); }, "nodes N0; connectors C2 C4; free; joins"},
        {"the hub", [](F &f) { f.hub->select(); }, "nodes N3; connectors C0 C1 C2 C3; free; joins"},
    };
    expectGathered(rows);
}

// The bend whose segment carries the flow's label is deleted and the deletion dropped: the label
// stays with the flow, drawn once, and nothing of the deleted segment is drawn again.
TEST(GroupGeometryTest, ADeletedBendThatCarriedTheLabelLeavesTheLabelOnTheFlow)
{
    testing::FlowDiagram f;
    f.area().setDrawingSize(700, 500);
    f.last->select();
    ASSERT_EQ(f.area().deleteSelection(), 0);
    const std::string deleted = f.text();
    EXPECT_NE(deleted.find("'orders'"), std::string::npos) << deleted;
    f.area().setUndoCommand(nullptr);
    EXPECT_EQ(f.text(), deleted);
    f.area().redrawAll();
    f.area().contents();
    EXPECT_TRUE(testing::listsHoldShownSelected(f.collection()));
}

}  // namespace
}  // namespace pim
