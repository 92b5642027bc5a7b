/*
 * Shows the nodes in a QTreeView through BrowsTreeModel and turns Qt's events into node and tree
 * hooks. event and viewportEvent keep an EventHold around Qt's handling, so callHook queues what
 * happens inside it and releaseEvents runs the queue in order once the last hold goes. Before
 * set-up the selection and the wanted size are only stored; setUpWindow applies them, shows the
 * roots and registers the drop target. Dropped data enters through dataArrived, which asks
 * dropPlace for the neighbouring nodes before it calls drop.
 */
#include "gui/browsers/msbrowstree.h"

#include "gui/browsers/browstreemodel.h"
#include "gui/browsers/imagemgr.h"
#include "gui/browsers/msbrowsnode.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/kernel/guimetrics.h"
#include "gui/layout/textmetrics.h"
#include "gui/menus/mstreepopupmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace pim {

MsBrowsTree::MsBrowsTree(MsGuiParent *parent, const String &name)
    : MsWidgetElement(parent, name), model_(new BrowsTreeModel(this))
{
    setStretchFactors(10, 10, 10, 10);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setAnimated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(ImageMgr::treeImages().imageSize());
    setFocusPolicy(Qt::StrongFocus);
    // With this policy Qt delivers right clicks as plain press and release events, and the release
    // opens the pop-up menu through rightClick.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setModel(model_);
    setDragEnabled(true);
    // setModel creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { userSelectionChanged(); });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) { userFolded(index, false); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { userFolded(index, true); });
    handleTabKeys(this);
    hide();
}

MsBrowsTree::~MsBrowsTree()
{
    // From here hasRows() is false and callHook returns at once, so nothing set off by deleting
    // the nodes below queues or runs a hook.
    tearingDown_ = true;
    hooksOff_ = true;
    // The view may have been linked with another tree since, and that link must stay.
    if (view_ && view_->tree() == this) view_->setTree(nullptr);
    if (popUpMenu_) popUpMenu_->forgetOwner();
    while (!roots_.isEmpty()) delete roots_.last();
}

void MsBrowsTree::deleteNodes()
{
    EventHold hold(*this);
    // Hooks raised by the deletions are dropped in callHook, not queued, so none of them is left
    // to run when hooks go on again.
    hooksOff_ = true;
    while (!roots_.isEmpty()) delete roots_.last();
    hooksOff_ = false;
}

void MsBrowsTree::callHook(Hook hook, MsBrowsNode *node, const QPoint &point)
{
    if (hooksOff_) return;
    WaitingHook waiting{hook, node, point};
    if (eventHolds_ > 0)
        waitingHooks_.push_back(waiting);
    else
        runHook(waiting);
}

void MsBrowsTree::runHook(const WaitingHook &waiting)
{
    switch (waiting.hook) {
        case Hook::FOLDED: waiting.node->folded(); break;
        case Hook::UNFOLDED: waiting.node->unFolded(); break;
        case Hook::SELECTED: waiting.node->selected(); break;
        case Hook::ACTIVATED: waiting.node->activated(); break;
        case Hook::SELECTION_CHANGED: selectionChanged(); break;
        // The menu is looked up again because a hook that ran before this one may have removed it.
        // The point is kept in viewport coordinates and mapped only now.
        case Hook::POP_UP:
            if (popUpMenu_) popUpMenu_->popUp(viewport()->mapToGlobal(waiting.point));
            break;
    }
}

void MsBrowsTree::releaseEvents()
{
    // Only the last hold empties the queue: with two nested holds the first release leaves the
    // count at 1 and returns.
    if (--eventHolds_ > 0) return;
    // A hook may hold again, wait for more, or delete nodes whose hooks wait.
    while (eventHolds_ == 0 && !waitingHooks_.empty()) {
        // The entry is copied and erased before it runs, because the hook may add to or prune
        // waitingHooks_. If the hook itself takes and releases a hold, that release runs the rest
        // and this loop then finds the queue empty.
        WaitingHook next = waitingHooks_.front();
        waitingHooks_.erase(waitingHooks_.begin());
        runHook(next);
    }
}

// Entries of the tree itself carry a null node, so they stay in the queue when a node goes.
void MsBrowsTree::forgetHooks(const MsBrowsNode *node)
{
    waitingHooks_.erase(std::remove_if(waitingHooks_.begin(), waitingHooks_.end(),
                                       [node](const WaitingHook &waiting) { return waiting.node == node; }),
                        waitingHooks_.end());
}

bool MsBrowsTree::event(QEvent *event)
{
    EventHold hold(*this);
    return QTreeView::event(event);
}

bool MsBrowsTree::viewportEvent(QEvent *event)
{
    EventHold hold(*this);
    return QTreeView::viewportEvent(event);
}

void *MsBrowsTree::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsTree, MsDlgElement>(this, type);
}

MsBrowsView *MsBrowsTree::view() const
{
    return view_;
}

QModelIndex MsBrowsTree::indexOf(const MsBrowsNode *node) const
{
    return model_->indexOf(node);
}

MsBrowsNode *MsBrowsTree::nodeAt(const QModelIndex &index) const
{
    return BrowsTreeModel::nodeOf(index);
}

MsBrowsNode *MsBrowsTree::selected() const
{
    if (!isSetUp()) return pendingSelection_;
    if (view_ && !hasFocus()) return nullptr;
    // Single selection leaves at most one selected row, so the first index is enough.
    QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? nullptr : nodeAt(rows.first());
}

void MsBrowsTree::setSelected(MsBrowsNode *node)
{
    if (!isSetUp()) {
        pendingSelection_ = node;
        return;
    }
    // Deselecting the old node and selecting the new one are two changes. The hold keeps hooks
    // from running between them, where one could delete the node that is about to be selected.
    EventHold hold(*this);
    QModelIndexList rows = selectionModel()->selectedIndexes();
    if (!rows.isEmpty()) nodeAt(rows.first())->setSelectState(false);
    // A null node only clears the selection and does not take the focus.
    if (!node) return;
    node->setSelectState(true);
    // Without the focus a linked tree's selected() would answer null for the node just set.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
}

void MsBrowsTree::clearSelection()
{
    if (!isSetUp()) {
        pendingSelection_ = nullptr;
        return;
    }
    EventHold hold(*this);
    QModelIndexList rows = selectionModel()->selectedIndexes();
    if (!rows.isEmpty()) nodeAt(rows.first())->setSelectState(false);
}

int MsBrowsTree::lineHeight(const TextMetrics &metrics)
{
    // A font 13 pixels high still gives lines of 16 pixels.
    return std::max(16, metrics.height);
}

void MsBrowsTree::naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int &width, int &height)
{
    // The factor 1LL makes the products 64 bits wide, so large counts do not overflow an int
    // before clampedPixels gets them. An average of 8 pixels and 40 columns ask for 320.
    width = clampedPixels(1LL * metrics.aveCharWidth * columns);
    height = clampedPixels(1LL * lineHeight(metrics) * rows);
}

int MsBrowsTree::rowCount() const
{
    if (!isSetUp()) return rowCount_;
    // A partly visible line does not count: 200 pixels at 16 a line give 12.
    return viewport()->height() / lineHeight(TextMetrics::of(fontHandle()));
}

void MsBrowsTree::setRowCount(int count)
{
    // The comparison is with the count last asked for, not with the number that fits the window
    // now.
    if (count == rowCount_) return;
    rowCount_ = count;
    if (isSetUp()) computeSize();
}

int MsBrowsTree::columnCount() const
{
    if (!isSetUp()) return columnCount_;
    int average = TextMetrics::of(fontHandle()).aveCharWidth;
    return average > 0 ? viewport()->width() / average : 0;
}

void MsBrowsTree::setColumnCount(int count)
{
    if (count == columnCount_) return;
    columnCount_ = count;
    if (isSetUp()) computeSize();
}

void MsBrowsTree::computeSize()
{
    int width = 0, height = 0;
    naturalSizeFor(rowCount_, columnCount_, TextMetrics::of(fontHandle()), width, height);
    setSize(width, height);
}

// Only linking and unlinking change how the selection is shown; replacing one view by another
// leaves the setting alone.
void MsBrowsTree::setView(MsBrowsView *view)
{
    // A linked tree shows its selection only while it has the focus.
    if (bool(view) != bool(view_)) GuiMetrics::setSelectionShownAlways(*this, !view);
    view_ = view;
}

void MsBrowsTree::activate()
{
    QModelIndex current = selectionModel()->currentIndex();
    MsBrowsNode *node = nodeAt(current);
    // The current row need not be selected, and an unselected one is not activated.
    if (!node || !selectionModel()->isSelected(current)) return;
    if (activeNode_ && activeNode_ != node) activeNode_->setActiveState(false);
    node->setActiveState(true);
    callHook(Hook::ACTIVATED, node);
}

void MsBrowsTree::clearCutMarks()
{
    // An explicit stack replaces recursion, so a deep tree costs no call depth. The walk starts
    // from roots_, not from the shown roots alone.
    std::vector<MsBrowsNode *> pending;
    for (MsBrowsNode *root : roots_) pending.push_back(root);
    while (!pending.empty()) {
        MsBrowsNode *node = pending.back();
        pending.pop_back();
        if (node->cutState()) node->setCutState(false);
        for (MsBrowsNode *child : node->children()) pending.push_back(child);
    }
}

MsBrowsTree::DropPlace MsBrowsTree::dropPlace(const QPoint &point, bool paste) const
{
    DropPlace place;
    // The default place is accepted with both neighbours null.
    if (paste || dropMode_ == SOMEWHERE) return place;
    // The row under the point, wherever the point lies across it.
    QModelIndex hit = indexAt(QPoint(std::clamp(point.x(), 0, std::max(0, columnWidth(0) - 1)), point.y()));
    // Since x was clamped, a row can be found for a point beside the viewport; such a hit does not
    // count.
    if (!viewport()->rect().contains(point)) hit = QModelIndex();
    if (dropMode_ == ON) {
        place.accepted = hit.isValid();
        place.upper = nodeAt(hit);
        return place;
    }
    if (hit.isValid()) {
        QRect row = visualRect(hit);
        // bottom() is the last pixel inside the row, hence the 1. For a row from 40 to 55 the half
        // is 8: y 48 still belongs to the upper half and goes before the row, y 49 goes after it.
        if ((row.bottom() + 1 - row.top()) / 2 < point.y() - row.top()) {
            place.upper = nodeAt(hit);
            place.lower = nodeAt(indexBelow(hit));
        } else {
            place.lower = nodeAt(hit);
            place.upper = nodeAt(indexAbove(hit));
        }
        return place;
    }
    // Below the last row: after the last visible node.
    if (!viewport()->rect().contains(point)) return place;
    // Walks down the visible rows to the last one. If there is none, last stays invalid and both
    // neighbours stay null.
    QModelIndex last;
    for (QModelIndex row = model_->index(0, 0); row.isValid(); row = indexBelow(row)) last = row;
    if (last.isValid() && point.y() > visualRect(last).bottom()) place.upper = nodeAt(last);
    return place;
}

MsTfrSource *MsBrowsTree::transferSource()
{
    return selected();
}

void MsBrowsTree::dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y)
{
    // A paste arrives without a position.
    bool paste = x == -1 && y == -1;
    DropPlace place = dropPlace(paste ? QPoint(-1, -1) : viewport()->mapFromGlobal(QPoint(x, y)), paste);
    // An ON drop that hits no node ends here without a call to drop.
    if (place.accepted) drop(format, text, dragStartedHere, place.upper, place.lower);
}

void MsBrowsTree::setDropHighlight(MsBrowsNode *node)
{
    if (node == dropHighlight_) return;
    MsBrowsNode *previous = dropHighlight_;
    // The member changes before the model is told, so a reader of dropHighlight() that reacts to
    // the notice gets the new node.
    dropHighlight_ = node;
    model_->nodeChanged(previous);
    model_->nodeChanged(node);
}

void MsBrowsTree::dragOver(const QPoint &point)
{
    QModelIndex hit = indexAt(viewport()->mapFromGlobal(point));
    MsBrowsNode *node = nodeAt(hit);
    // Further moves over the same node end here, so the scrolling below happens once for each node
    // entered.
    if (node == dropHighlight_) return;
    setDropHighlight(node);
    if (!hit.isValid()) return;
    // The neighbours come into view, which scrolls near the edges.
    for (QModelIndex neighbour : {indexBelow(hit), indexAbove(hit)})
        if (neighbour.isValid()) scrollTo(neighbour);
}

void MsBrowsTree::dragLeave()
{
    setDropHighlight(nullptr);
}

void MsBrowsTree::startDrag(Qt::DropActions)
{
    MsBrowsNode *node = nodeAt(selectionModel()->currentIndex());
    if (!node) return;
    node->MsTfrSource::startDrag(this, this);
    setDropHighlight(nullptr);
}

void MsBrowsTree::setExpandedQuietly(const QModelIndex &index, bool expanded)
{
    // Qt emits expanded or collapsed during setExpanded, and userFolded ignores them while the
    // count is up. A count, unlike a flag, allows nested calls.
    ++quietFolds_;
    setExpanded(index, expanded);
    --quietFolds_;
}

void MsBrowsTree::userFolded(const QModelIndex &index, bool folded)
{
    if (quietFolds_ > 0) return;
    MsBrowsNode *node = nodeAt(index);
    if (node) callHook(folded ? Hook::FOLDED : Hook::UNFOLDED, node);
}

// The selection model reports the program's changes as well as the user's, so both come through
// here. When nothing is left selected, only selectionChanged is called.
void MsBrowsTree::userSelectionChanged()
{
    QModelIndexList rows = selectionModel()->selectedIndexes();
    if (!rows.isEmpty()) callHook(Hook::SELECTED, nodeAt(rows.first()));
    callHook(Hook::SELECTION_CHANGED);
}

bool MsBrowsTree::onExpander(const QPoint &point) const
{
    QModelIndex hit = indexAt(point);
    if (!hit.isValid() || !model_->hasChildren(hit)) return false;
    // The expander sits in the indentation just left of the item.
    QRect item = visualRect(hit);
    // With the item's left edge at 40 and an indentation of 20, x from 20 to 39 counts as the
    // expander.
    return point.x() < item.left() && point.x() >= item.left() - indentation();
}

void MsBrowsTree::mousePressEvent(QMouseEvent *event)
{
    // The right button selects nothing by itself: its release decides.
    if (event->button() == Qt::RightButton) return;
    QTreeView::mousePressEvent(event);
}

void MsBrowsTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        rightClick(event->position().toPoint(), event->modifiers());
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void MsBrowsTree::rightClick(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    // The button may be released outside the viewport after a press inside it; no menu opens then.
    if (!popUpMenu_ || !viewport()->rect().contains(point)) return;
    // With Ctrl or Shift the selection stays as it is and the menu opens for it, wherever in the
    // viewport the click fell.
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (selectionModel()->selectedIndexes().isEmpty()) return;
    } else {
        MsBrowsNode *node = nodeAt(indexAt(point));
        if (!node) return;
        // Selecting it reports the change.
        if (!node->selectState()) node->setSelectState(true);
    }
    // After the selection's hooks.
    callHook(Hook::POP_UP, nullptr, point);
}

void MsBrowsTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt's handling may fold the node or move the rows, so whether the click hit the expander is
    // settled first.
    bool expander = onExpander(event->position().toPoint());
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && !expander && indexAt(event->position().toPoint()).isValid()) activate();
}

void MsBrowsTree::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activate();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void MsBrowsTree::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    // In a linked tree the focus turns selected() from null into the selected node, so the
    // reported selection can change though the rows did not.
    callHook(Hook::SELECTION_CHANGED);
}

void MsBrowsTree::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange && isSetUp()) computeSize();
}

void MsBrowsTree::setUpWindow()
{
    // Hooks set off by the pending selection wait until the base class has finished its set-up
    // too.
    EventHold hold(*this);
    computeSize();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { clearCutMarks(); });
    for (MsBrowsNode *root : roots_) root->show();
    // The nodes are shown first, so that the pending selection finds its row.
    if (pendingSelection_) pendingSelection_->setSelectState(true);
    registerDropTarget(this);
    MsDlgElement::setUpWindow();
}

}  // namespace pim
