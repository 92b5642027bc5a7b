// The browser tree's model before and after its window exists, its drop positions, and the
// user's clicks, keys and focus.

#include "foundation/messages/exceptionhandler.h"
#include "gui/browsers/browstreemodel.h"
#include "gui/menus/mstreepopupmenu.h"
#include "gui/tests/browserfixture.h"
#include "gui/tests/menufixture.h"
#include "gui/transfer/dragsimulation.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

// A window with one tree in it. The host owns the tree, so resetting the host ends both and leaves
// the plain tree pointer dangling.
struct Tree {
    Tree() : host(std::make_unique<BrowserHost>()), tree(new CountingTree(host.get(), "tree")) {}

    CountingNode *node(const char *label, MsBrowsNode *parent = nullptr)
    {
        // The label is set after construction, when the node already has its place under the
        // parent or at the top level.
        auto *made = parent ? new CountingNode(parent) : new CountingNode(tree);
        made->setLabel(label);
        return made;
    }
    // The labels of the rows under the node's row (the top level for null).
    std::string rows(MsBrowsNode *parent = nullptr) const
    {
        // Reads through the model and not through the nodes' own child lists, so a child that is
        // filtered out is missing here although parent->children() still has it.
        BrowsTreeModel *model = tree->itemModel();
        QModelIndex under = model->indexOf(parent);
        std::string labels;
        for (int row = 0; row < model->rowCount(under); ++row) {
            if (!labels.empty()) labels += ",";
            labels += model->index(row, 0, under).data().toString().toStdString();
        }
        return labels;
    }
    // Asks the model, which can answer true for a node without rows; rows() alone would not show
    // that case.
    bool expander(MsBrowsNode *node) const { return tree->itemModel()->hasChildren(tree->indexOf(node)); }
    QPoint centreOf(MsBrowsNode *node) const { return tree->visualRect(tree->indexOf(node)).center(); }

    std::unique_ptr<BrowserHost> host;
    CountingTree *tree;
};

TEST(BrowsTree, NodesMadeBeforeTheWindowAppearInOrderWithTheirStates)
{
    Tree t;
    CountingNode *a = t.node("a");
    CountingNode *b = t.node("b");
    CountingNode *a1 = t.node("a1", a);
    CountingNode *a2 = t.node("a2", a);
    t.node("b1", b);
    // False means open. The untouched b answers true below, so nodes start folded.
    a->setFoldState(false);
    t.tree->setSelected(a2);
    EXPECT_EQ(t.tree->selected(), a2);
    EXPECT_FALSE(a1->isShown());
    t.host->open();
    EXPECT_EQ(t.rows(), "a,b");
    EXPECT_EQ(t.rows(a), "a1,a2");
    EXPECT_FALSE(a->foldState());
    EXPECT_TRUE(b->foldState());
    EXPECT_EQ(t.tree->selected(), a2);
    EXPECT_TRUE(a2->selectState());
    // A child made under an open node shows at once at its place.
    a2->setIndex(0);
    CountingNode *a3 = t.node("a3", a);
    a3->setIndex(1);
    // The order comes about in steps: a2 moved to 0 gives a2,a1; a3 is added last, giving
    // a2,a1,a3; index 1 then puts it between them.
    EXPECT_EQ(t.rows(a), "a2,a3,a1");
}

TEST(BrowsTree, ALazyNodeGetsItsChildrenWhenTheUserOpensIt)
{
    Tree t;
    CountingNode *lazy = t.node("lazy");
    // Promises children that do not exist yet: the node gets an expander but no rows, and the hook
    // below supplies them.
    lazy->setHasChildren(true);
    lazy->onUnFolded = [&t](CountingNode *node) {
        // The check for an empty list keeps a second opening from adding another child.
        if (node->children().isEmpty()) t.node("made", node);
    };
    t.host->open();
    EXPECT_TRUE(t.expander(lazy));
    EXPECT_EQ(t.rows(lazy), "");
    // The program's opening runs no hook.
    lazy->setFoldState(false);
    lazy->setFoldState(true);
    EXPECT_EQ(lazy->unFoldCount, 0);
    // The keys act on the focused tree's selected node, so both the focus and the selection must
    // be in place before the first key.
    t.tree->setFocus();
    lazy->setSelectState(true);
    // The key takes the user's path, so the hook runs, makes the child while the node opens, and
    // the node stays open with its new row.
    QTest::keyClick(t.tree, Qt::Key_Right);
    EXPECT_EQ(lazy->unFoldCount, 1);
    EXPECT_EQ(t.rows(lazy), "made");
    EXPECT_FALSE(lazy->foldState());
    QTest::keyClick(t.tree, Qt::Key_Left);
    EXPECT_EQ(lazy->foldCount, 1);
}

TEST(BrowsTree, HasChildrenOnlyAddsOrRemovesAnExpanderWithoutRows)
{
    Tree t;
    CountingNode *full = t.node("full");
    t.node("child", full);
    CountingNode *empty = t.node("empty");
    t.host->open();
    // A node that has a row shows its expander because of the row, so the flag is not kept and
    // clearing it below takes nothing away.
    full->setHasChildren(true);
    EXPECT_EQ(t.rows(full), "child");
    EXPECT_FALSE(full->keepsExpander());
    full->setHasChildren(false);
    EXPECT_EQ(t.rows(full), "child");
    EXPECT_FALSE(t.expander(empty));
    // Without rows the flag alone decides, and the expander comes and goes with it.
    empty->setHasChildren(true);
    EXPECT_TRUE(t.expander(empty));
    empty->setHasChildren(false);
    EXPECT_FALSE(t.expander(empty));
}

TEST(BrowsTree, FilteringKeepsTheExpanderAndClearingShowsTheNodeAlone)
{
    Tree t;
    CountingNode *parent = t.node("parent");
    CountingNode *child = t.node("child", parent);
    CountingNode *grandChild = t.node("grandChild", child);
    t.host->open();
    // Filtering a node out takes its whole subtree along, so grandChild is marked too. The parent
    // keeps its expander though it has no rows left to show.
    child->setFilteredOutState(true);
    EXPECT_EQ(t.rows(parent), "");
    EXPECT_TRUE(t.expander(parent));
    EXPECT_TRUE(grandChild->filteredOutState());
    // Clearing does not go down the tree: child returns, but grandChild stays out until it is
    // cleared itself.
    child->setFilteredOutState(false);
    EXPECT_EQ(t.rows(parent), "child");
    EXPECT_EQ(t.rows(child), "");
    EXPECT_TRUE(grandChild->filteredOutState());
    // Marks child again, although it was cleared just above; so the parent comes back without
    // rows.
    parent->setFilteredOutState(true);
    EXPECT_EQ(t.rows(), "");
    EXPECT_TRUE(child->filteredOutState());
    parent->setFilteredOutState(false);
    EXPECT_EQ(t.rows(), "parent");
    EXPECT_EQ(t.rows(parent), "");
    // A child of a filtered node starts filtered out.
    parent->setFilteredOutState(true);
    EXPECT_TRUE(t.node("late", parent)->filteredOutState());
}

TEST(BrowsTree, SetIndexBeyondTheEndOrNegativeMovesTheNodeLast)
{
    Tree t;
    CountingNode *a = t.node("a");
    t.node("b");
    CountingNode *c = t.node("c");
    t.host->open();
    // Any index past the last place means the end: a,b,c becomes b,c,a.
    a->setIndex(10);
    EXPECT_EQ(t.rows(), "b,c,a");
    // A negative index means the end as well. Here c goes from place 1 to place 2, giving b,a,c.
    c->setIndex(-1);
    EXPECT_EQ(t.rows(), "b,a,c");
    EXPECT_EQ(c->index(), 2);
}

// Each child answers its place among the siblings, and each shown one its row: the model's
// index of the node and the node at that row agree.
void expectPlacesAgree(const Tree &t, MsBrowsNode *parent)
{
    BrowsTreeModel *model = t.tree->itemModel();
    QModelIndex under = model->indexOf(parent);
    // The two counters part at the first child that is filtered out: position counts it, row does
    // not. With b out of first,g,b,e the node e has place 3 but row 2.
    int position = 0, row = 0;
    for (MsBrowsNode *child : parent->children()) {
        EXPECT_EQ(child->index(), position++) << child->label().text();
        if (!child->isShown()) continue;
        QModelIndex index = model->indexOf(child);
        EXPECT_EQ(index.row(), row) << child->label().text();
        EXPECT_EQ(model->index(row++, 0, under).internalPointer(), child);
        EXPECT_EQ(model->parent(index), under);
    }
    // Finds rows the model still has beyond the shown children, which the loop could not notice.
    EXPECT_EQ(model->rowCount(under), row);
}

TEST(BrowsTree, PlacesAndRowsStayRightAfterInsertsDeletesAndMoves)
{
    Tree t;
    CountingNode *top = t.node("top");
    std::vector<CountingNode *> made;
    for (const char *label : {"a", "b", "c", "d", "e", "f", "g", "h"}) made.push_back(t.node(label, top));
    t.host->open();
    top->setFoldState(false);
    // Selects f, whose row the following steps shift several times.
    made[5]->setSelectState(true);
    t.node("first", top)->setIndex(0);
    delete made[3];
    made[1]->setFilteredOutState(true);
    // Gives first,g,a,b,c,e,f,h, where b is filtered out but still holds a place.
    made[6]->setIndex(1);
    made[0]->setIndex(99);
    // Leaving for the top level and coming back puts c last among its siblings:
    // first,g,b,e,f,h,a,c.
    made[2]->setParent(nullptr);
    made[2]->setParent(top);
    // The index counts filtered siblings too. Place 4 comes after first,g,b,e, so the node lands
    // in row 3 while b is out of sight.
    t.node("late", top)->setIndex(4);
    EXPECT_EQ(t.rows(top), "first,g,e,late,f,h,a,c");
    expectPlacesAgree(t, top);
    EXPECT_TRUE(made[5]->selectState()) << "the selection follows its row";
    EXPECT_EQ(t.tree->selected(), made[5]);
    // b returns to the place it held all along, between g and e, not to the end.
    made[1]->setFilteredOutState(false);
    EXPECT_EQ(t.rows(top), "first,g,b,e,late,f,h,a,c");
    expectPlacesAgree(t, top);
}

TEST(BrowsTree, SetParentRefusesCyclesAndOtherTrees)
{
    Tree t;
    CountingNode *a = t.node("a");
    CountingNode *a1 = t.node("a1", a);
    CountingNode *b = t.node("b");
    Tree other;
    CountingNode *foreign = other.node("foreign");
    t.host->open();
    ExceptionHandler *handler = ExceptionHandler::current();
    // The handler is shared by the thread of tests, so messages left from before would spoil the
    // count of one per refusal.
    handler->clear();
    // Three targets that must be refused: the node itself, a node of its own subtree, and a node
    // of another tree. Each leaves one message, and a stays where it was.
    for (MsBrowsNode *target :
         {static_cast<MsBrowsNode *>(a), static_cast<MsBrowsNode *>(a1), static_cast<MsBrowsNode *>(foreign)}) {
        EXPECT_FALSE(a->setParent(target));
        ASSERT_EQ(handler->count(), 1);
        EXPECT_EQ(handler->at(0).number(), 204200);
        handler->clear();
    }
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(t.rows(), "a,b");
    EXPECT_TRUE(a->setParent(b));
    EXPECT_EQ(t.rows(), "b");
    EXPECT_EQ(t.rows(b), "a");
    // Null means the top level. The node arrives there last, so the order is now b,a and not the
    // first a,b, and its child a1 has come along through both moves.
    EXPECT_TRUE(a->setParent(nullptr));
    EXPECT_EQ(t.rows(), "b,a");
    EXPECT_EQ(t.rows(a), "a1");
}

TEST(BrowsTree, DeletingANodeDeletesItsSubtreeAndForgetsTheSelection)
{
    Tree t;
    CountingNode *a = t.node("a");
    CountingNode *a1 = t.node("a1", a);
    t.node("b");
    t.host->open();
    a->setFoldState(false);
    // Selection and active state are put on the child, while the delete below names its parent.
    // The tree must therefore let go of both pointers for a node that goes with its subtree.
    a1->setSelectState(true);
    a1->setActiveState(true);
    delete a;
    EXPECT_EQ(t.rows(), "b");
    EXPECT_EQ(t.tree->selected(), nullptr);
    EXPECT_EQ(t.tree->activeNode(), nullptr);
}

TEST(BrowsTree, DropPositions)
{
    Tree t;
    CountingNode *r0 = t.node("r0");
    CountingNode *r1 = t.node("r1");
    CountingNode *c = t.node("c", r1);
    CountingNode *r2 = t.node("r2");
    // Opening r1 puts c between it and r2, so the rows on screen are r0,r1,c,r2, and neighbours
    // are taken from this order whatever the depth.
    r1->setFoldState(false);
    t.host->open();
    // The height of the first row serves for the others, as these rows differ in nothing but label
    // and depth.
    int height = t.tree->visualRect(t.tree->indexOf(r0)).height();
    auto upperHalf = [&](MsBrowsNode *node) {
        return t.tree->visualRect(t.tree->indexOf(node)).topLeft() + QPoint(20, 1);
    };
    auto lowerHalf = [&](MsBrowsNode *node) {
        return t.tree->visualRect(t.tree->indexOf(node)).topLeft() + QPoint(20, height - 2);
    };
    // Three rows further down than the last one, so the point meets no node.
    QPoint belowLast = lowerHalf(r2) + QPoint(0, 3 * height);
    // Between rows, upper and lower are the rows on either side of the gap, with null where there
    // is none. On a node, upper is the target and lower stays null. Only a drop on empty space in
    // that mode is refused; a paste is accepted in both modes tried and names no neighbours.
    struct {
        const char *what;
        int mode;
        QPoint point;
        bool paste, accepted;
        MsBrowsNode *upper, *lower;
    } cases[] = {
        {"upper half of the first", MsBrowsTree::BETWEEN, upperHalf(r0), false, true, nullptr, r0},
        {"lower half of the first", MsBrowsTree::BETWEEN, lowerHalf(r0), false, true, r0, r1},
        {"lower half of an open node", MsBrowsTree::BETWEEN, lowerHalf(r1), false, true, r1, c},
        {"upper half after a child", MsBrowsTree::BETWEEN, upperHalf(r2), false, true, c, r2},
        {"lower half of the last", MsBrowsTree::BETWEEN, lowerHalf(r2), false, true, r2, nullptr},
        {"below the last", MsBrowsTree::BETWEEN, belowLast, false, true, r2, nullptr},
        {"on a node", MsBrowsTree::ON, lowerHalf(r1), false, true, r1, nullptr},
        {"on nothing", MsBrowsTree::ON, belowLast, false, false, nullptr, nullptr},
        {"somewhere", MsBrowsTree::SOMEWHERE, lowerHalf(r1), false, true, nullptr, nullptr},
        {"paste between", MsBrowsTree::BETWEEN, QPoint(-1, -1), true, true, nullptr, nullptr},
        {"paste on", MsBrowsTree::ON, QPoint(-1, -1), true, true, nullptr, nullptr},
    };
    // This c hides the node of the same name, whose pointer the table has already taken.
    for (auto &c : cases) {
        t.tree->setDropMode(c.mode);
        MsBrowsTree::DropPlace place = t.tree->dropPlace(c.point, c.paste);
        EXPECT_EQ(place.accepted, c.accepted) << c.what;
        EXPECT_EQ(place.upper, c.upper) << c.what;
        EXPECT_EQ(place.lower, c.lower) << c.what;
    }
}

// The base is built first, so the tree is there for the menu to attach to. At the end popUp goes
// before menus, and both go before the host, unless a test resets the host earlier.
struct TreeWithMenu : Tree {
    TreeWithMenu()
    {
        entry = new RecordingPushButton(menus.menu, "entry");
        entry->setLabel("Open");
        popUp = std::make_unique<MsTreePopUpMenu>(tree, "popUp");
        VtList<MsMenuButton> entries;
        entries.append(entry);
        popUp->setEntries(entries);
        a = node("a");
        b = node("b");
        // Opened last, so the menu and both nodes are in place when the elements are set up.
        host->open();
    }
    void rightClick(MsBrowsNode *node, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Without a node the click falls on the empty space below the two rows.
        QPoint point = node ? centreOf(node) : QPoint(20, 150);
        QTest::mouseClick(tree->viewport(), Qt::RightButton, modifiers, point);
    }
    bool menuShown() const { return popUp->shownMenu()->isVisible(); }

    MenuFixture menus;
    RecordingPushButton *entry;
    std::unique_ptr<MsTreePopUpMenu> popUp;
    CountingNode *a, *b;
};

TEST(BrowsTree, RightClicks)
{
    TreeWithMenu t;
    t.rightClick(nullptr);
    EXPECT_FALSE(t.menuShown());
    // Counted from here, as opening the window may already have changed the count. The click must
    // select b and tell the tree exactly once.
    int before = t.tree->changes;
    t.rightClick(t.b);
    EXPECT_TRUE(t.b->selectState());
    EXPECT_EQ(t.tree->changes, before + 1);
    EXPECT_TRUE(t.menuShown());
    t.popUp->shownMenu()->hide();
    // With Control the menu shows for the current selection, which stays.
    t.rightClick(t.a, Qt::ControlModifier);
    EXPECT_TRUE(t.menuShown());
    EXPECT_TRUE(t.b->selectState());
    t.popUp->shownMenu()->hide();
    // With no selection there is nothing the menu could apply to, so the Control click shows none
    // even though it lands on a.
    t.tree->clearSelection();
    t.rightClick(t.a, Qt::ControlModifier);
    EXPECT_FALSE(t.menuShown());
    // The menu forgets its tree when the tree goes first.
    t.host.reset();
    EXPECT_EQ(t.popUp->tree(), nullptr);
}

TEST(BrowsTree, LinkedSelectionFollowsTheFocusAndTabMovesIt)
{
    Tree t;
    CountingNode *a = t.node("a");
    auto *view = new CountingView(t.host.get(), "view");
    new CountingObject(view, "row");
    // The link is set in both directions, so that each browser can hand the focus to the other.
    t.tree->setView(view);
    view->setTree(t.tree);
    t.host->open();
    t.tree->setSelected(a);
    EXPECT_EQ(t.tree->selected(), a);
    int before = t.tree->changes;
    QTest::keyClick(t.tree, Qt::Key_Tab);
    EXPECT_TRUE(view->hasViewFocus());
    // Without the focus the linked tree answers that nothing is selected. It remembers a all the
    // same, as the way back below shows.
    EXPECT_EQ(t.tree->selected(), nullptr);
    // The key goes to the inner widget of the current mode, which holds the focus, and not to the
    // view around it.
    QTest::keyClick(view->currentView(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(t.tree->hasFocus());
    EXPECT_GT(t.tree->changes, before);
    EXPECT_EQ(t.tree->selected(), a);
}

TEST(BrowsTree, DoubleClickOnTheExpanderDoesNotActivate)
{
    Tree t;
    CountingNode *a = t.node("a");
    // The child is needed to give a an expander to click on.
    t.node("a1", a);
    t.host->open();
    a->setSelectState(true);
    QRect item = t.tree->visualRect(t.tree->indexOf(a));
    // The item's rectangle starts right of the expander, which is drawn in the indentation before
    // it. With an item at 20 and an indentation of 20 the click is at 10.
    QPoint expander(item.left() - t.tree->indentation() / 2, item.center().y());
    QTest::mouseDClick(t.tree->viewport(), Qt::LeftButton, Qt::NoModifier, expander);
    EXPECT_EQ(a->activateCount, 0);
    QTest::mouseDClick(t.tree->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    EXPECT_EQ(a->activateCount, 1);
    EXPECT_EQ(t.tree->activeNode(), a);
    // Return activates the same node again, which brings the count to 2.
    QTest::keyClick(t.tree, Qt::Key_Return);
    EXPECT_EQ(a->activateCount, 2);
}

TEST(BrowsTree, AClipboardChangeClearsTheCutMarks)
{
    Tree t;
    CountingNode *a = t.node("a");
    CountingNode *a1 = t.node("a1", a);
    auto *view = new CountingView(t.host.get(), "view");
    auto *row = new CountingObject(view, "row");
    t.host->open();
    a->setCutState(true);
    a1->setCutState(true);
    row->setCutState(true);
    // Both nodes carry the mark, and cutNode() names the one marked last.
    EXPECT_EQ(t.tree->cutNode(), a1);
    // New clipboard contents end a pending cut, in the tree and in the view alike, also for a1,
    // whose parent is folded.
    QApplication::clipboard()->setText("news");
    EXPECT_FALSE(a->cutState());
    EXPECT_FALSE(a1->cutState());
    EXPECT_FALSE(row->cutState());
}

TEST(BrowsTree, TransferRoundTrips)
{
    Tree t;
    CountingNode *a = t.node("a");
    CountingNode *b = t.node("b");
    a->addFormat(new MsTfrFormat("STRING"));
    auto *view = new CountingView(t.host.get(), "view");
    auto *row = new CountingObject(view, "row");
    row->addFormat(new MsTfrFormat("STRING"));
    // The base is named because a browser is a source as well, with an addFormat() of its own.
    // Both sides carry STRING, so they have a format in common.
    view->MsTfrDestination::addFormat(new MsTfrFormat("STRING"));
    t.tree->MsTfrDestination::addFormat(new MsTfrFormat("STRING"));
    view->setDropMode(MsBrowsView::ON);
    t.host->open();
    // Nothing selected: nothing to copy.
    EXPECT_EQ(t.tree->copyToClipboard(), -1);
    // The tree's own convert() answers -1, so the text that arrives below must come from the
    // node's.
    t.tree->setSelected(a);
    EXPECT_EQ(t.tree->copyToClipboard(), 0);
    // A paste passes no neighbours, whatever the mode.
    EXPECT_EQ(view->pasteFromClipboard(), 1);
    EXPECT_EQ(view->dropped.text, "a");
    EXPECT_EQ(view->dropped.first, "-");
    EXPECT_EQ(view->dropped.startedHere, 0);
    t.tree->setDropMode(MsBrowsTree::ON);
    EXPECT_EQ(t.tree->pasteFromClipboard(), 1);
    EXPECT_EQ(t.tree->dropped.first, "-");
    // A row dragged onto a node; then a node within its own tree.
    ASSERT_TRUE(DragSimulation::dropAt(*row, view, t.tree, t.centreOf(b)));
    // The row's own label arrives, not the "several" of its view, because the drag has the row as
    // its source.
    EXPECT_EQ(t.tree->dropped.text, "row");
    EXPECT_EQ(t.tree->dropped.first, "b");
    EXPECT_EQ(t.tree->dropped.startedHere, 0);
    // Source and target are the same tree now, so startedHere turns to 1; the row from the view
    // gave 0.
    ASSERT_TRUE(DragSimulation::dropAt(*a, t.tree, t.tree, t.centreOf(b)));
    EXPECT_EQ(t.tree->dropped.text, "a");
    EXPECT_EQ(t.tree->dropped.startedHere, 1);
    // The mark on the node under the drag must be gone once the drop is done.
    EXPECT_EQ(t.tree->dropHighlight(), nullptr);
}

}  // namespace
}  // namespace pim
