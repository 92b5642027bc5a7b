// Free and connected nodes in a collection: what a new node stores, the selection lists, the
// labels a node misses, connected nodes following their owner, and what hangs on a component
// collected once also around cycles.

#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/components/tests/nodefixture.h"
#include "graphics/objects/grnodeselection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pim {
namespace {

using testing::NodeFixture;
using testing::OffsetCoNode;

// Of the fixture's helpers, node makes a hidden node, shownNode a shown one, and coNode a shown
// one sitting on the component passed first. The tests rely on these starting states.
struct EditorNodeTest : NodeFixture {};

TEST_F(EditorNodeTest, ANewNodeStoresItsDefaultSizeAndAStoredOneNothing)
{
    EditorNode *made = node("cad_class", FRectangle(FPoint(5, 6), 70, 30));
    EXPECT_FLOAT_EQ(made->sizeX(), 70);
    EXPECT_FLOAT_EQ(made->sizeY(), 30);
    OffsetCoNode *onIt = coNode(made, FRectangle(FPoint(0, 0), 12, 8));
    EXPECT_FLOAT_EQ(onIt->sizeX(), 12);
    EXPECT_EQ(onIt->owner(), made);
    // The same objects seen through one base each. The casts must cross from the record to the
    // component side and back, which needs the run-time type, as neither base knows the other.
    FIComponent *record = made;
    EditorComponent *component = onIt;
    const bool nodeFound = rttiCast<EditorNode>(record) == made;
    const bool recordFound = rttiCast<FIConnectedNode>(component) == onIt;
    EXPECT_TRUE(nodeFound && recordFound);
    EXPECT_EQ(made->collection(), &collection);
    // The same brush object is expected, not an equal one: the pointers are compared.
    EXPECT_EQ(made->handleBrush(), collection.brush(3));
}

TEST_F(EditorNodeTest, TheSelectionListsHoldExactlyTheSelectedShownNodes)
{
    EditorNode *hidden = node("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    EditorNode *shown = shownNode("cad_class", FRectangle(FPoint(100, 0), 40, 20));
    OffsetCoNode *onShown = coNode(shown, FRectangle(FPoint(100, 30), 10, 10));
    // Selecting a hidden node gives it handles but no place in the list; it enters when it is
    // shown, without a second select.
    hidden->select();
    shown->select();
    onShown->select();
    EXPECT_NE(hidden->selection(), nullptr);
    EXPECT_EQ(collection.selectedNodes().count(), 1);
    EXPECT_EQ(collection.selectedNodes().first(), shown);
    // Connected nodes have a list of their own, so the count of selected free nodes stays at one.
    EXPECT_EQ(collection.selectedConnectedNodes().first(), onShown);
    hidden->show();
    EXPECT_EQ(collection.selectedNodes().count(), 2);
    shown->select();  // once
    EXPECT_EQ(collection.selectedNodes().count(), 2);
    // With the shown node off the list the other one moves up to first place. The deletes that
    // follow destroy nodes still selected, which must leave no dangling entry in either list.
    shown->hide();
    EXPECT_EQ(collection.selectedNodes().first(), hidden);
    delete hidden;
    delete onShown;
    EXPECT_TRUE(collection.selectedNodes().isEmpty());
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
}

TEST_F(EditorNodeTest, HandlesGoOnResizableNodesWithTheSelectionBrush)
{
    EditorNode *free = shownNode("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    free->select();
    ASSERT_NE(free->drawing()->selection(), nullptr);
    EXPECT_EQ(free->drawing()->selection()->brush(), collection.brush(3));
    // The point lies outside the node, up and left of its corner at (0, 0), so it can hit a handle
    // but not the body. Once the handles are gone the same point gives -1.
    EXPECT_EQ(free->handleAt(FPoint(-4, -4)), 1);  // the top left handle
    free->deselect();
    EXPECT_EQ(free->drawing()->selection(), nullptr);
    EXPECT_EQ(free->handleAt(FPoint(-4, -4)), -1);
}

TEST_F(EditorNodeTest, PrepareAddsTheLabelsTheNodeMissesOnce)
{
    EditorNode *made = node("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    // The labels come in a fixed order, which the comparison below checks along with their types.
    // The second prepare finds them present and adds none, so the count stays at 3.
    made->prepare();
    std::vector<std::string> types;
    for (const FILabel *label : made->labels()) types.emplace_back(label->type().view());
    EXPECT_EQ(types, (std::vector<std::string>{"name", "attributes", "methods"}));
    made->prepare();
    EXPECT_EQ(made->labels().count(), 3);
}

TEST_F(EditorNodeTest, AConnectorLeavesTheLabelsItsSegmentsCarryToThem)
{
    EditorConnector *connector = collection.connect("association", FPoint(0, 0), nullptr, nullptr, FPoint(80, 0));
    // The qualified calls pick one base's version each: the component's for adding, the record's
    // for listing. What is left out of the list expected below is what the segments carry.
    connector->EditorComponent::addMissingLabels();
    std::vector<std::string> types;
    for (const FILabel *label : connector->FIConnector::labels()) types.emplace_back(label->type().view());
    EXPECT_EQ(types, (std::vector<std::string>{"role_start", "constraint_start", "role_end", "constraint_end"}));
}

TEST_F(EditorNodeTest, ConnectedNodesFollowTheirOwnerThroughMovesAndResizes)
{
    EditorNode *owner = shownNode("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    OffsetCoNode *onOwner = coNode(owner, FRectangle(FPoint(10, 30), 10, 10));
    OffsetCoNode *onThat = coNode(onOwner, FRectangle(FPoint(10, 50), 5, 5));
    // Offsets are kept along the chain: (10, 30) from the owner gives (110, 130), and the outer
    // node, 20 below its own host, comes to (110, 150).
    owner->moveTo(FPoint(100, 100));
    EXPECT_EQ(onOwner->position(), FPoint(110, 130));
    EXPECT_EQ(onThat->position(), FPoint(110, 150));
    // With the owner at (100, 100) this makes the offset (20, 40). Back at the origin the owner
    // therefore takes the node to (20, 40), and its new size of 80 by 40 does not change that.
    onOwner->moveTo(FPoint(120, 140));  // a new placement
    owner->setBox(FRectangle(FPoint(0, 0), 80, 40));
    EXPECT_EQ(onOwner->position(), FPoint(20, 40));
    EXPECT_EQ(onThat->position(), FPoint(20, 60));
}

TEST_F(EditorNodeTest, RaisingAConnectedNodeRaisesTheShownNodesOnItAfterIt)
{
    EditorNode *owner = shownNode("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    OffsetCoNode *onOwner = coNode(owner, FRectangle(FPoint(10, 30), 10, 10));
    OffsetCoNode *onThat = coNode(onOwner, FRectangle(FPoint(10, 50), 5, 5));
    // Made after onThat, so it would end up last if the raise did not pass over hidden nodes.
    OffsetCoNode *hidden = coNode(onOwner, FRectangle(FPoint(20, 50), 5, 5));
    hidden->hide();
    // Made last, so it starts in front of the others; the raise has to bring both connected nodes
    // past it.
    EditorNode *later = shownNode("cad_class", FRectangle(FPoint(100, 0), 40, 20));
    onOwner->raiseAll();
    // The order of drawing, the last object being in front. The host comes before the node on it,
    // so that the latter is not covered.
    const VtList<GrObject> &order = collection.objects();
    EXPECT_EQ(order.last(), onThat->drawing());
    EXPECT_EQ(order[order.count() - 2], onOwner->drawing());
    EXPECT_LT(order.indexOf(later->drawing()), order.indexOf(onOwner->drawing()));
}

// Connected nodes that sit on each other, as a damaged file may hold them, ended the program
// in an endless recursion.
TEST_F(EditorNodeTest, ConnectedNodesOnEachOtherMoveAndRaiseOnce)
{
    EditorNode *owner = shownNode("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    OffsetCoNode *first = coNode(owner, FRectangle(FPoint(10, 30), 10, 10));
    OffsetCoNode *second = coNode(first, FRectangle(FPoint(10, 50), 10, 10));
    // Closes the ring: second sits on first and now first on second, with the owner no longer part
    // of it.
    first->setComponent(second);
    first->offset = FPoint(5, 5);
    second->offset = FPoint(5, 5);
    // Moving second carries first, which in turn would carry second again. The test does not fix
    // where they end, just that the call returns and both places are finite numbers.
    second->moveTo(FPoint(100, 100));
    EXPECT_TRUE(std::isfinite(first->position().x) && std::isfinite(second->position().x));
    // The raise goes from first to second and stops when it comes back to first, which leaves
    // second in front.
    first->raiseAll();
    EXPECT_EQ(collection.objects().last(), second->drawing());
}

// A connector hands the walk on to its segments (its own override); the segments' part is the
// base's, asked of a segment here.
TEST_F(EditorNodeTest, WhatHangsOnAComponentIsCollectedOnceAroundCycles)
{
    EditorNode *left = shownNode("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    EditorNode *right = shownNode("cad_class", FRectangle(FPoint(200, 0), 40, 20));
    EditorConnector *there = collection.connect("association", FPoint(40, 10), left, right, FPoint(200, 10));
    // Runs against the first connector, so left holds one of them by its start and the other by
    // its end, and both must be found.
    EditorConnector *back = collection.connect("association", FPoint(200, 15), right, left, FPoint(40, 15));
    OffsetCoNode *onLeft = coNode(left, FRectangle(FPoint(0, 30), 5, 5));
    coNode(onLeft, FRectangle(FPoint(0, 40), 5, 5))->hide();  // hidden: left out
    OffsetCoNode *onOnLeft = coNode(onLeft, FRectangle(FPoint(10, 40), 5, 5));
    onOnLeft->setComponent(left);  // back on the node: a cycle
    // The sets are the result and also the record of what the walk has met. collectAttached adds
    // to them and does not clear them, so later calls build on earlier ones.
    std::set<EditorConnector *> connectors;
    std::set<EditorCoNode *> nodes;
    left->collectAttached(connectors, nodes);
    EXPECT_EQ(connectors, (std::set<EditorConnector *>{there, back}));
    EXPECT_EQ(nodes, (std::set<EditorCoNode *>{onLeft, onOnLeft}));

    // A segment can carry nodes and connector ends of its own. Asked for these, it adds one of
    // each to what the walk from left has found.
    EditorSegment *segment = there->firstSegment();
    OffsetCoNode *onSegment = coNode(segment, FRectangle(FPoint(100, 20), 5, 5));
    EditorConnector *toSegment = collection.connect("note_conn", FPoint(100, 100), nullptr, segment, FPoint(100, 10));
    segment->collectAttached(connectors, nodes);
    EXPECT_EQ(connectors, (std::set<EditorConnector *>{there, back, toSegment}));
    EXPECT_EQ(nodes, (std::set<EditorCoNode *>{onLeft, onOnLeft, onSegment}));
    // Starting from the far node meets the same two connectors again, so both sets stay at three.
    right->collectAttached(connectors, nodes);  // all known already
    EXPECT_EQ(connectors.size(), 3u);
    EXPECT_EQ(nodes.size(), 3u);
}

// A qualified call of a text's show skipped the prefix that a stereotyped label shows with it.
TEST_F(EditorNodeTest, ShowingANodeShowsItsLabelsWithTheirOwnShow)
{
    EditorNode *made = node("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    const LabelFact *fact = made->fact()->findLabelFact("name");
    // Made by hand, to have a label with a prefix, a second text that must be shown and hidden
    // along with the label's own.
    auto *label = new StSxMWLabel(made, fact, &collection, FPoint(20, 10), &testing::testStyle, &testing::testStyle);
    label->setPrefix("<<entity>>");
    made->show();
    EXPECT_TRUE(label->prefix().isShown());
    made->hide();
    EXPECT_FALSE(label->prefix().isShown());
}

}  // namespace
}  // namespace pim
