/*
 * Places, links, selects and tears down the boxes of a tree, keeping the parent's child list, the
 * area's root and selection count, and the drawn figures in step. A new node enters its parent's
 * list, takes its place from the picture's current size, then gets its figures. A tree changes
 * areas through becomeRoot, leaveArea and joinArea, the last two visiting the whole subtree with
 * firstInTree. The selection marks live in the box figure, so isSelected needs figure_ to exist.
 */
#include "diagram/editor/tree/trareanode.h"

#include "diagram/editor/tree/treearea.h"

#include <algorithm>
#include <vector>

namespace pim {

TrAreaNode::TrAreaNode(TreeArea *area)
{
    area->clearRoot();
    area->root_ = this;
    area_ = area;
    TreeCollection *picture = area->picture();
    // The grow calls only enlarge, so without the reset the new tree's second column would open at
    // the right edge of the old tree.
    picture->resetSize();
    picture->growWidth(picture->nodeWidth());
    picture->growHeight(picture->nodeHeight());
    ++parentChanges_;
    buildFigures();
}

TrAreaNode::TrAreaNode(TrAreaNode *parent) : parent_(parent), area_(parent->area_)
{
    TreeCollection *picture = area_->picture();
    parent->children_.append(this);
    ++parentChanges_;
    y_ = std::min(parent->y_ + picture->nodeHeight(), TreeCollection::maxExtent);
    // The list already holds this node, so a count of 1 means first child. With 100 x 100 cells
    // and a root at 0,0, the first child lands at 0,100 and the second at 100,100, which widens
    // the drawing to 200.
    if (parent->children_.count() == 1) {
        x_ = parent->x_;
        picture->growHeight(y_ + picture->nodeHeight());
    } else {
        x_ = picture->width();
        picture->growWidth(x_ + picture->nodeWidth());
    }
    buildFigures();
}

TrAreaNode::~TrAreaNode()
{
    // The selection count is corrected before the figures are released, because isSelected reads
    // figure_. The children go last and still hold their own area_, so each corrects the count for
    // itself.
    leaveParent();
    if (area_) {
        if (isSelected()) area_->addSelected(-1);
        if (area_->secondSelection_ == this) area_->secondSelection_ = nullptr;
        if (area_->root_ == this) {
            area_->root_ = nullptr;
            area_->setMergeArrows(VtList<TrAreaNode>());
        }
    }
    if (mergeEnds_ > 0) TreeArea::forgetMergeEnd(this);
    if (arrow_) TreeCollection::eraseFigure(*arrow_);
    TreeCollection::eraseFigure(*figure_);
    arrow_.reset();
    figure_.reset();
    destroySubtree();
}

void *TrAreaNode::castTo(const std::type_info &type)
{
    return castToSelfOr<TrAreaNode, RTTI>(this, type);
}

void TrAreaNode::buildFigures()
{
    TreeCollection::NodeFigures figures =
        area_->picture()->buildNodeFigure(x_, y_, parent_ ? parent_->x_ : -1, parent_ ? parent_->y_ : -1);
    figure_ = std::move(figures.box);
    arrow_ = std::move(figures.arrow);
}

// Leaves first, each taken out of its parent as it goes, so no destructor walks children and the
// depth of the tree costs no stack; the last child first, which leaves its parent's list without
// moving the others. After each leaf the walk goes on from the leaf's parent, unless a script's
// destructor changed the tree meanwhile: then it starts again from here.
void TrAreaNode::destroySubtree()
{
    TrAreaNode *from = this;
    while (!children_.isEmpty()) {
        TrAreaNode *leaf = from;
        while (!leaf->children_.isEmpty()) leaf = leaf->children_.last();
        TrAreaNode *up = leaf->parent_;
        unsigned long long before = parentChanges_;
        delete leaf;
        // Deleting the leaf raises the counter by exactly one, in its leaveParent, say from 41 to
        // 42. At 43 something else changed too and up may be gone, so the walk restarts here.
        from = parentChanges_ == before + 1 ? up : this;
    }
}

TrAreaNode *TrAreaNode::firstInTree(const std::function<bool(TrAreaNode &)> &test)
{
    std::vector<TrAreaNode *> pending{this};
    while (!pending.empty()) {
        TrAreaNode *node = pending.back();
        pending.pop_back();
        if (test(*node)) return node;
        // Pushed in reverse so that the first child is popped first: for children A and B the
        // stack gets B, then A, and A's whole subtree is visited before B.
        for (int index = node->children_.count() - 1; index >= 0; --index) pending.push_back(node->children_[index]);
    }
    return nullptr;
}

void TrAreaNode::setLabelA(const String &text)
{
    figure_->setFirstLine(text);
    figure_->invalidate();
}

void TrAreaNode::setLabelB(const String &text)
{
    figure_->setSecondLine(text);
    figure_->invalidate();
}

void TrAreaNode::setState(int state)
{
    state_ = state;
    if (!area_) return;
    figure_->setPen(area_->style_.outlineOf(state));
    figure_->invalidate();
}

// Marks are chosen from the count before the change. Selecting A, B and C marks A first and B
// second; C then turns B's mark into the first, while secondSelection_ still remembers B.
// Deselecting C marks B second again; deselecting A after that leaves B with the first mark.
void TrAreaNode::select(bool on)
{
    if (!parent_ || !area_ || on == isSelected()) return;
    TreeArea *area = area_;
    int selected = area->selectionCount_;
    if (on) {
        if (selected == 1) {
            setSelectionMark(true);
        } else {
            if (selected == 2 && area->secondSelection_) area->secondSelection_->setSelectionMark(false);
            setSelectionMark(false);
        }
        area->addSelected(1);
        return;
    }
    if (area->secondSelection_ == this) area->secondSelection_ = nullptr;
    TrAreaNode *second = area->secondSelection_;
    if (selected == 3 && second) second->setSelectionMark(true);
    if (selected == 2 && second && second->isSelected()) second->setSelectionMark(false);
    clearMarks();
    area->addSelected(-1);
}

void TrAreaNode::setSelectionMark(bool second)
{
    figure_->setSelected(!second);
    figure_->setMarked(second);
    if (second && area_) area_->secondSelection_ = this;
    figure_->invalidate();
}

void TrAreaNode::clearMarks()
{
    figure_->setSelected(false);
    figure_->setMarked(false);
    figure_->invalidate();
}

void TrAreaNode::setArea(TreeArea *area)
{
    if (area)
        area->setRoot(this);
    else
        clearArea();
}

void TrAreaNode::clearArea()
{
    becomeRoot();
    leaveArea();
}

void TrAreaNode::leaveParent()
{
    if (!parent_) return;
    VtList<TrAreaNode> &siblings = parent_->children_;
    if (siblings.last() == this)
        siblings.removeLast();
    else
        siblings.remove(this);
    parent_ = nullptr;
    ++parentChanges_;
}

void TrAreaNode::becomeRoot()
{
    if (!parent_) return;
    leaveParent();
    TreeCollection::eraseFigure(*arrow_);
    arrow_.reset();
}

void TrAreaNode::leaveArea()
{
    // Kept in a local because the walk visits this node first and clears its area_.
    TreeArea *area = area_;
    if (!area) return;
    if (area->root_ == this) area->root_ = nullptr;
    firstInTree([area](TrAreaNode &node) {
        if (node.isSelected()) area->addSelected(-1);
        if (area->secondSelection_ == &node) area->secondSelection_ = nullptr;
        node.area_ = nullptr;
        return false;
    });
}

void TrAreaNode::joinArea(TreeArea *area)
{
    TreeCollection *picture = area->picture();
    float right = 0, bottom = 0;
    firstInTree([&](TrAreaNode &node) {
        node.area_ = area;
        if (node.isSelected()) area->addSelected(1);
        GrVbNode &box = *node.figure_;
        if (box.picture() != picture) {
            // The figure is wiped while it still belongs to its old picture, since eraseFigure
            // works on whatever picture the figure has and adopt replaces it.
            TreeCollection::eraseFigure(box);
            if (node.arrow_) TreeCollection::eraseFigure(*node.arrow_);
        }
        // Also in the same picture: a state set while the node had no area shows now.
        picture->adopt(box, node.state_);
        if (node.arrow_) picture->adopt(*node.arrow_);
        box.invalidate();
        right = std::max(right, box.getBox().x() + box.getBox().width);
        bottom = std::max(bottom, box.getBox().y() + box.getBox().height);
        return false;
    });
    // Moved boxes keep their places, so the drawing must reach their far edges or later columns
    // would open on top of them.
    picture->growWidth(int(right));
    picture->growHeight(int(bottom));
}

}  // namespace pim
