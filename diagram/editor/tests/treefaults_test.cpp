// What the version tree keeps sound when its parts go in any order: nothing points at a node or
// an area after it is gone, and the next click, repaint or selection works on what is left.

#include "diagram/editor/tests/treefixture.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>

namespace pim {
namespace {

using ShownTree = ShownArea<RecordingTreeArea>;

void clickAt(TreeArea &area, const FPoint &point, int modifiers = 0)
{
    ButtonEvent event(LeftButtonPress, modifiers, point);
    area.buttonEvent(event);
}

// B takes itself out of its parent's children, three before and two after, so the lookup for the
// next click must not meet it.
TEST(TreeFaults, ALeafDeletedLeavesTheTreeForTheNextClick)
{
    ShownTree shown;
    ExampleTree tree(shown.area);
    delete tree.B;
    EXPECT_EQ(shown.area->root(), tree.R.get());
    clickAt(*shown.area, middleOf(tree.E));
    ASSERT_EQ(shown.area->selectedNodes().count(), 1);
    EXPECT_EQ(shown.area->selectedNodes()[0], tree.E);
    EXPECT_EQ(tree.R->children().count(), 2);
}

TEST(TreeFaults, AMergeEndDeletedLeavesEveryMergeListBeforeTheRepaint)
{
    ShownTree shown;
    ExampleTree tree(shown.area);
    ShownTree other;
    TrAreaNode otherRoot(other.area);
    TrAreaNode *stranger = new TrAreaNode(&otherRoot);
    VtList<TrAreaNode> pairs;
    // Three pairs: A to C, D to C and B to E. Deleting C removes both pairs it stands in, though A
    // and D live on, and leaves B to E.
    for (TrAreaNode *node : {tree.A, tree.C, tree.D, tree.C, tree.B, tree.E}) pairs.append(node);
    shown.area->setMergeArrows(pairs);
    VtList<TrAreaNode> across;
    // A merge pair may join nodes of two areas. This area must forget C too, and the stranger
    // leaves the list with it, since a pair with one end cannot be drawn.
    across.append(stranger);
    across.append(tree.C);
    other.area->setMergeArrows(across);
    delete tree.C;
    ASSERT_EQ(shown.area->mergeNodes().count(), 2);
    EXPECT_EQ(shown.area->mergeNodes()[0], tree.B);
    EXPECT_EQ(shown.area->mergeArrows().size(), 1u);
    EXPECT_TRUE(other.area->mergeNodes().isEmpty());
    shown.area->redrawVisible();
    other.area->redrawVisible();
    // The root's own end goes with the whole tree.
    tree.R.reset();
    EXPECT_TRUE(shown.area->mergeArrows().empty());
}

TEST(TreeFaults, TheSecondSelectionDeletedIsForgottenBeforeTheNextTwoBoxSelection)
{
    ShownTree shown;
    ExampleTree tree(shown.area);
    clickAt(*shown.area, middleOf(tree.A));
    clickAt(*shown.area, middleOf(tree.B), ControlModifier);
    ASSERT_EQ(shown.area->secondSelection(), tree.B);
    // B is deleted while it is the second selection. A dead pointer kept there could be touched by
    // the click on D, which replaces the old selection, or by the one on E, which must become the
    // new second.
    delete tree.B;
    EXPECT_EQ(shown.area->secondSelection(), nullptr);
    EXPECT_EQ(shown.area->selectionCount(), 1);
    clickAt(*shown.area, middleOf(tree.D));
    clickAt(*shown.area, middleOf(tree.E), ControlModifier);
    EXPECT_EQ(shown.area->secondSelection(), tree.E);
    EXPECT_EQ(marksOf({tree.A, tree.D, tree.E}), "-12");
}

TEST(TreeFaults, TheAreaDeletedBeforeItsNodesLeavesThemWithoutArea)
{
    FixtureParent parent;
    auto *area = new RecordingTreeArea(&parent, "tree");
    auto tree = std::make_unique<ExampleTree>(area);
    tree->B->select(true);
    VtList<TrAreaNode> pair;
    pair.append(tree->A);
    pair.append(tree->D);
    area->setMergeArrows(pair);
    // The nodes outlive the area here, so its end must clear the link in the whole tree, not just
    // in the root.
    delete area;
    for (TrAreaNode *node : {static_cast<TrAreaNode *>(tree->R.get()), static_cast<TrAreaNode *>(tree->E)})
        EXPECT_EQ(node->area(), nullptr);
    tree->E->setLabelA("after");
    tree->E->setState(2);
    // Labels and state still change without an area, but selection needs one, so E stays
    // unselected.
    tree->E->select(true);
    tree->B->select(false);
    EXPECT_EQ(tree->E->state(), 2);
    EXPECT_FALSE(tree->E->isSelected());
    delete tree->A;
}

TEST(TreeFaults, RootsMovedBetweenAreasLeaveNoLinkBehind)
{
    ShownTree first;
    ShownTree second;
    ExampleTree tree(first.area);
    tree.E->select(true);
    // A is cut from R together with C and E and becomes a root. E's selection goes along: the
    // first area drops to 0 selected and the second rises to 1.
    second.area->setRoot(tree.A);
    EXPECT_EQ(tree.A->parent(), nullptr);
    EXPECT_EQ(tree.A->arrow(), nullptr);
    EXPECT_EQ(tree.R->children().count(), 2);
    EXPECT_EQ(first.area->root(), tree.R.get());
    EXPECT_EQ(first.area->selectionCount(), 0);
    EXPECT_EQ(second.area->root(), tree.A);
    EXPECT_EQ(tree.E->area(), second.area);
    EXPECT_EQ(second.area->selectionCount(), 1);
    EXPECT_EQ(tree.E->figure()->picture(), second.area->picture());
    // The moved boxes show in their new area, which grew to hold them.
    EXPECT_EQ(second.area->picture()->width(), 400);
    clickAt(*second.area, middleOf(tree.C));
    EXPECT_EQ(second.area->selectedNodes()[0], tree.C);

    // An area has one root: moving R in leaves the first area empty and pushes A out without
    // deleting it.
    tree.R->setArea(second.area);
    EXPECT_EQ(first.area->root(), nullptr);
    EXPECT_EQ(tree.A->area(), nullptr);
    delete second.area;
    second.area = nullptr;
    EXPECT_EQ(tree.R->area(), nullptr);
    tree.A->setArea(first.area);
    EXPECT_EQ(tree.C->area(), first.area);
    tree.A->clearArea();
    EXPECT_EQ(first.area->root(), nullptr);
    // A was detached from R earlier, so deleting R no longer reaches it and the test has to delete
    // it.
    delete tree.A;
}

TEST(TreeFaults, RefusedCellSizesKeepTheGridForTheNextClick)
{
    ShownTree shown;
    ExampleTree tree(shown.area);
    for (int size : {0, -5, 10001}) {
        EXPECT_FALSE(shown.area->setNodeSizeX(size));
        EXPECT_FALSE(shown.area->setNodeSizeY(size));
    }
    // The lookup divides by the cell size, so an accepted 0 would break this click. With 100 kept,
    // D's middle at (250, 150) gives the cell at (200, 100).
    clickAt(*shown.area, middleOf(tree.D));
    EXPECT_EQ(shown.area->selectedNodes()[0], tree.D);
}

// Drawing is held from construction until setUp, and an enable without a block before it does not
// end that.
TEST(TreeFaults, AnUnpairedEnableBeforeSetUpKeepsDrawingHeld)
{
    FixtureParent parent;
    RecordingTreeArea area(&parent, "tree");
    ExampleTree tree(&area);
    area.enableOutput();
    EXPECT_TRUE(area.isSuspended());
    area.redrawVisible();
    tree.B->setLabelA("held");
    area.setUp();
    EXPECT_FALSE(area.isSuspended());
    area.enableOutput();
    // The count stops at 0. If it fell to -1, the two blocks below would bring it only to 1, and
    // the first enable would release drawing too early.
    EXPECT_EQ(area.suspendCount(), 0);
    area.blockOutput();
    area.blockOutput();
    area.enableOutput();
    EXPECT_TRUE(area.isSuspended());
    area.enableOutput();
    EXPECT_FALSE(area.isSuspended());
}

TEST(TreeFaults, ADeepChainIsBuiltClickedAtItsTipAndDeletedWithoutRecursion)
{
    ShownTree shown;
    auto root = std::make_unique<TrAreaNode>(shown.area);
    TrAreaNode *tip = root.get();
    auto t0 = std::chrono::steady_clock::now();
    // Each node is a first child, so the chain stays in column 0 and the tip's y is 10000 * 100;
    // the picture ends one cell lower, at 1000100.
    for (int depth = 0; depth < 10000; ++depth) tip = new TrAreaNode(tip);
    auto t1 = std::chrono::steady_clock::now();
    fprintf(stderr, "build %lld ms\n",
            (long long)std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count());
    EXPECT_EQ(tip->y(), 1000000);
    EXPECT_EQ(shown.area->picture()->height(), 1000100);
    clickAt(*shown.area, middleOf(tip));
    ASSERT_EQ(shown.area->selectionCount(), 1);
    EXPECT_TRUE(tip->isSelected());
    VtList<TrAreaNode> pair;
    pair.append(tip);
    pair.append(tip->parent());
    shown.area->setMergeArrows(pair);
    auto t2 = std::chrono::steady_clock::now();
    // A delete that called itself for each child would nest about 10000 calls here. The times are
    // printed and not compared.
    root.reset();
    auto t3 = std::chrono::steady_clock::now();
    fprintf(stderr, "delete %lld ms\n",
            (long long)std::chrono::duration_cast<std::chrono::milliseconds>(t3 - t2).count());
    EXPECT_EQ(shown.area->root(), nullptr);
    EXPECT_EQ(shown.area->selectionCount(), 0);
    EXPECT_TRUE(shown.area->mergeNodes().isEmpty());
    EXPECT_TRUE(shown.area->picture()->objects().isEmpty());
}

}  // namespace
}  // namespace pim
