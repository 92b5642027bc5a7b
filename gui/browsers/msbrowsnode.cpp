/*
 * Keeps each node's properties and place in the tree, and mirrors the visible part into rows of
 * the item model. show() and hide() are the two ways a row comes and goes: filtering, reordering,
 * reparenting, construction and deletion all go through them. A node has a row only while its
 * parent has one, so showing works downwards and hiding takes the whole subtree. Operations that
 * may cause hooks open an EventHold first, so the hooks run once the lists are consistent again.
 */
#include "gui/browsers/msbrowsnode.h"

#include "foundation/messages/exceptionhandler.h"
#include "gui/browsers/browstreemodel.h"
#include "gui/browsers/msbrowstree.h"

namespace pim {

MsBrowsNode::MsBrowsNode(MsBrowsTree *tree) : tree_(tree)
{
    tree_->roots_.append(this);
    show();
}

MsBrowsNode::MsBrowsNode(MsBrowsNode *parent)
    : filteredOutFlag_(parent->filteredOutFlag_), parent_(parent), tree_(parent->tree_)
{
    parent_->children_.append(this);
    show();
}

MsBrowsNode::~MsBrowsNode()
{
    // Out of the tree's lists first: the hooks that its removal causes run at the end, and a
    // script there may delete what is left of the tree.
    MsBrowsTree::EventHold hold(*tree_);
    siblings().remove(this);
    // The tree's plain pointers to this node must go before its memory does; each deleted
    // descendant clears its own in the same way.
    if (tree_->pendingSelection_ == this) tree_->pendingSelection_ = nullptr;
    if (tree_->activeNode_ == this) tree_->activeNode_ = nullptr;
    if (tree_->cutNode_ == this) tree_->cutNode_ = nullptr;
    if (tree_->dropHighlight_ == this) tree_->dropHighlight_ = nullptr;
    // One removal takes the rows of the whole subtree, so the children deleted next have none left
    // to announce. Each child takes itself out of children_, which ends the loop.
    hide();
    while (!children_.isEmpty()) delete children_.last();
    // Hooks still waiting for this node are dropped before the hold ends, or they would run on a
    // deleted object.
    tree_->forgetHooks(this);
}

void *MsBrowsNode::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsNode, RTTI>(this, type);
}

MsBrowsNode::Siblings &MsBrowsNode::siblings() const
{
    return parent_ ? parent_->children_ : tree_->roots_;
}

MsBrowsNode::Rows &MsBrowsNode::shownSiblings() const
{
    return parent_ ? parent_->shownChildren_ : tree_->shownRoots_;
}

// The walk starts at the parent, so a node is not its own descendant.
bool MsBrowsNode::isDescendantOf(const MsBrowsNode *node) const
{
    for (const MsBrowsNode *up = parent_; up; up = up->parent_)
        if (up == node) return true;
    return false;
}

void MsBrowsNode::refresh() const
{
    // A node without a row has nothing to repaint; its new values are read when show() gives it
    // one.
    if (shown_) tree_->itemModel()->nodeChanged(this);
}

void MsBrowsNode::show()
{
    // Harmless to call at any time: a child whose parent has no row waits here, and the parent's
    // own show() comes back for it.
    if (filteredOutFlag_ || shown_ || !tree_->hasRows()) return;
    if (parent_ && !parent_->shown_) return;
    // After the nearest earlier sibling that is shown, else first.
    Rows &rows = shownSiblings();
    const Siblings &all = siblings();
    int row = 0;
    // Filtered siblings are skipped: with A shown and B filtered out, C finds A at row 0 and takes
    // row 1.
    for (int position = all.indexOf(this) - 1; position >= 0; --position)
        if (all[position]->shown_) {
            row = rows.indexOf(all[position]) + 1;
            break;
        }
    // No child has a row yet, so the flag alone decides about the expander.
    keepsExpander_ = hasChildrenFlag_;
    // Qt needs the announcement before the list changes, with the row the node is about to take.
    tree_->itemModel()->beginInsert(parent_, row);
    rows.insertAt(row, this);
    shown_ = true;
    // The parent now has a real row beneath it and needs no expander of its own.
    if (parent_) parent_->keepsExpander_ = false;
    tree_->itemModel()->endInsert();
    // Applies a selection made before the row existed; shown_ is already true, so the call reaches
    // the view.
    if (selectFlag_ || tree_->pendingSelection_ == this) setSelectState(true);
    // Children come after this node's own row because they need a shown parent, and the node is
    // opened last, when there is something to open.
    for (MsBrowsNode *child : children_) child->show();
    if (!foldFlag_ && (!shownChildren_.isEmpty() || keepsExpander_))
        tree_->setExpandedQuietly(tree_->indexOf(this), true);
}

// Clears the marks from the bottom up but leaves this node in its parent's row list, where hide()
// takes it out.
void MsBrowsNode::forgetRows()
{
    for (MsBrowsNode *child : shownChildren_) child->forgetRows();
    shownChildren_.clear();
    shown_ = false;
}

void MsBrowsNode::hide()
{
    if (!shown_) return;
    Rows &rows = shownSiblings();
    int row = rows.indexOf(this);
    // Without a view the model must not be told, but the lists and marks still have to agree.
    if (!tree_->hasRows()) {
        rows.removeAt(row);
        forgetRows();
        return;
    }
    // The row number is taken while the node is still listed, and the announcement precedes the
    // removal.
    tree_->itemModel()->beginRemove(parent_, row);
    rows.removeAt(row);
    forgetRows();
    tree_->itemModel()->endRemove();
    // A node whose shown children all went keeps its expander.
    if (parent_ && parent_->shownChildren_.isEmpty() && !parent_->keepsExpander_) {
        parent_->keepsExpander_ = true;
        tree_->itemModel()->expandersChanged();
    }
}

void MsBrowsNode::setLabel(const String &label)
{
    if (label == label_) return;
    label_ = label;
    refresh();
}

void MsBrowsNode::setIcon(const String &name)
{
    if (name == icon_) return;
    icon_ = name;
    refresh();
}

void MsBrowsNode::setActiveIcon(const String &name)
{
    if (name == activeIcon_) return;
    activeIcon_ = name;
    refresh();
}

void MsBrowsNode::setHasChildren(bool flag)
{
    MsBrowsTree::EventHold hold(*tree_);
    if (flag == hasChildrenFlag_) return;
    hasChildrenFlag_ = flag;
    if (!shown_) return;
    // Only an expander without rows comes or goes; shown children stay as they are.
    bool keeps = flag && shownChildren_.isEmpty();
    if (keeps == keepsExpander_) return;
    keepsExpander_ = keeps;
    tree_->itemModel()->expandersChanged();
}

bool MsBrowsNode::foldState() const
{
    // Before there is a row the flag holds the state, and show() applies it later.
    if (!shown_) return foldFlag_;
    return !tree_->isExpanded(tree_->indexOf(this));
}

void MsBrowsNode::setFoldState(bool folded)
{
    MsBrowsTree::EventHold hold(*tree_);
    if (folded == foldState()) return;
    foldFlag_ = folded;
    if (shown_) tree_->setExpandedQuietly(tree_->indexOf(this), !folded);
}

bool MsBrowsNode::selectState() const
{
    if (!shown_) return selectFlag_;
    return tree_->selectionModel()->isSelected(tree_->indexOf(this));
}

void MsBrowsNode::setSelectState(bool selected)
{
    MsBrowsTree::EventHold hold(*tree_);
    // Stored even without a row, so that show() can select the node once it appears.
    selectFlag_ = selected;
    if (!shown_) return;
    QModelIndex index = tree_->indexOf(this);
    QItemSelectionModel *selection = tree_->selectionModel();
    if (selected) {
        // Replaces the whole selection and moves the current row along, so one node is selected at
        // a time.
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    // The current row is given up together with the selection; for another row only its own
    // selection is taken back.
    if (selection->currentIndex() == index)
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    else
        selection->select(index, QItemSelectionModel::Deselect);
}

void MsBrowsNode::setActiveState(bool active)
{
    if (active == activeFlag_) return;
    if (active) {
        // At most one node is active: the previous one is switched off before this one takes its
        // place.
        if (tree_->activeNode_ && tree_->activeNode_ != this) tree_->activeNode_->setActiveState(false);
        tree_->activeNode_ = this;
    }
    activeFlag_ = active;
}

void MsBrowsNode::setFilteredOutState(bool filteredOut)
{
    MsBrowsTree::EventHold hold(*tree_);
    if (filteredOut == filteredOutFlag_) return;
    filteredOutFlag_ = filteredOut;
    if (!tree_->hasRows()) return;
    if (filteredOut) {
        // The children are marked too, so they stay filtered out when this node comes back; the
        // other branch clears this node's flag alone.
        for (int index = children_.count() - 1; index >= 0; --index) children_[index]->setFilteredOutState(true);
        hide();
    } else {
        show();
    }
}

void MsBrowsNode::setCutState(bool cut)
{
    cutFlag_ = cut;
    if (cut) tree_->cutNode_ = this;
    refresh();
}

int MsBrowsNode::index() const
{
    return siblings().indexOf(this);
}

void MsBrowsNode::setIndex(int position)
{
    MsBrowsTree::EventHold hold(*tree_);
    Siblings &all = siblings();
    int last = all.count() - 1;
    if (position < 0 || position > last) position = last;
    if (position == index()) return;
    // The old row goes before the order changes, and show() works out the new one. In A B C D,
    // moving A to 2 gives B C A D.
    hide();
    all.remove(this);
    all.insertAt(position, this);
    show();
}

bool MsBrowsNode::setParent(MsBrowsNode *newParent)
{
    if (newParent == parent_) return true;
    // A node under itself or its own descendant would form a ring cut off from the roots. The node
    // itself is tested separately because isDescendantOf() does not count it.
    if (newParent && (newParent == this || newParent->isDescendantOf(this) || newParent->tree_ != tree_)) {
        ExceptionHandler::current()->raise(ERROR, 204200);
        return false;
    }
    MsBrowsTree::EventHold hold(*tree_);
    // Must come before parent_ changes, because siblings() and shownSiblings() find their lists
    // through it.
    hide();
    siblings().remove(this);
    parent_ = newParent;
    siblings().append(this);
    show();
    return true;
}

void MsBrowsNode::makeVisible()
{
    MsBrowsTree::EventHold hold(*tree_);
    if (!shown_) return;
    // Opening the ancestors is the program's doing: no fold hooks run.
    ++tree_->quietFolds_;
    tree_->scrollTo(tree_->indexOf(this));
    // A count and not a flag, so a call inside another quiet stretch does not end that one early.
    --tree_->quietFolds_;
}

}  // namespace pim
