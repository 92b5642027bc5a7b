/*
 * Shows one set of rows in two inner views, a detail tree view and an icon list, which share one
 * BrowsViewModel and one selection model. objects_ holds the rows in the view's order and shown_
 * those the model presents; each change of shown_ lies between a begin and an end call of the
 * model. The inner views hand mouse, key, focus and drag events to this class, which decides which
 * hooks run. Before set-up the marks, wanted size and sort criteria are only stored, and
 * setUpWindow turns them into rows, selection and order. While quietSelection_ is up, selection
 * changes call no row hook.
 */
#include "gui/browsers/msbrowsview.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/containers/mergesortby.h"
#include "gui/browsers/browsviewmodel.h"
#include "gui/browsers/msbrowscompare.h"
#include "gui/browsers/msbrowsheader.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"
#include "gui/menus/msviewpopupmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace pim {

namespace {

// The detail and icon views: they hand their input to the browser, which decides the events.
template <class Base> class InnerView : public Base {
public:
    explicit InnerView(MsBrowsView *owner) : Base(owner), owner_(owner)
    {
        // Right clicks then arrive as plain mouse events, and buttonReleased turns them into the
        // pop-up menu.
        Base::setContextMenuPolicy(Qt::PreventContextMenu);
        Base::setSelectionBehavior(QAbstractItemView::SelectRows);
        Base::setEditTriggers(QAbstractItemView::NoEditTriggers);
        Base::setFocusPolicy(Qt::StrongFocus);
        Base::setDragEnabled(true);
        owner->handleTabKeys(this);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Qt's handling of the press may change the selection, so the owner takes its snapshot
        // first.
        owner_->buttonPressed();
        // The right button selects nothing by itself: its release decides.
        if (event->button() != Qt::RightButton) Base::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release can still change an extended selection, so Qt finishes before the owner
        // compares the selection with its snapshot.
        if (event->button() != Qt::RightButton) Base::mouseReleaseEvent(event);
        owner_->buttonReleased(this, event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        Base::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton) owner_->activateFirstSelected();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            owner_->activateFirstSelected();
        else
            Base::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        owner_->keyReleased();
        Base::keyReleaseEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        owner_->focusTaken();
    }
    void startDrag(Qt::DropActions) override { owner_->dragStarted(); }

private:
    MsBrowsView *owner_;
};

// The view shows the rows of the selection's model with that selection. The selection models
// the view made on the way for itself and its header go: they would follow every change of the
// rows for nothing.
void showRows(QAbstractItemView &view, QItemSelectionModel *selection)
{
    view.setModel(selection->model());
    view.setSelectionModel(selection);
    // findChildren searches the whole object tree below the view, so it reaches the header's
    // selection model too. The shared one has to be in place before the others are deleted.
    for (QItemSelectionModel *made : view.findChildren<QItemSelectionModel *>())
        if (made != selection) delete made;
}

// Carries the criteria through the untyped context pointer of compareRows.
struct SortContext {
    const VtList<MsBrowsCompare> *criteria;
};

// The first criterion that tells the rows apart decides; after a failure nobody is asked.
int compareRows(const void *a, const void *b, void *context)
{
    // The status also goes up when a row is deleted during the sort. The array may then hold
    // pointers to deleted rows, so from that moment no pointer is followed and the remaining pairs
    // count as equal, which lets the merge sort run to its end.
    if (MsBrowsCompare::sortStatus != 0) return 0;
    auto *first = *static_cast<MsBrowsObject *const *>(a);
    auto *second = *static_cast<MsBrowsObject *const *>(b);
    for (MsBrowsCompare *criterion : *static_cast<SortContext *>(context)->criteria) {
        int result = criterion->compare(first, second);
        // The criterion may itself have failed or deleted one of the two rows, so its result is
        // used only while the status is still 0.
        if (MsBrowsCompare::sortStatus != 0) return 0;
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

MsBrowsView::MsBrowsView(MsGuiParent *parent, const String &name)
    : MsWidgetElement(parent, name), model_(new BrowsViewModel(this)),
      selection_(new QItemSelectionModel(model_, this)), detail_(new InnerView<QTreeView>(this)),
      icons_(new InnerView<QListView>(this))
{
    setStretchFactors(10, 10, 10, 10);
    setFocusPolicy(Qt::StrongFocus);
    detail_->setRootIsDecorated(false);
    detail_->setItemsExpandable(false);
    detail_->setUniformRowHeights(true);
    detail_->setAllColumnsShowFocus(true);
    detail_->setIconSize(QSize(16, 16));
    detail_->header()->setStretchLastSection(false);
    detail_->header()->setSectionsMovable(false);
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setFlow(QListView::LeftToRight);
    icons_->setWrapping(true);
    // Both views keep the rows, the hidden one too, so that each keeps its own place in them
    // across mode switches.
    showRows(*detail_, selection_);
    showRows(*icons_, selection_);
    addWidget(detail_);
    addWidget(icons_);
    // Both inner views work on this one selection model, so a change made in either arrives here
    // once.
    connect(selection_, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                rowSelectionChanged(selected, deselected);
            });
    connect(detail_->header(), &QHeaderView::sectionClicked, this, [this](int column) { columnClicked(column); });
    applyMode();
    applySelectionPolicy();
    hide();
}

MsBrowsView::~MsBrowsView()
{
    tearingDown_ = true;
    if (popUpMenu_) popUpMenu_->forgetOwner();
    // The tree is unlinked only if it still points at this view.
    if (tree_ && tree_->view() == this) tree_->setView(nullptr);
    for (MsBrowsHeader *header : headers_) header->view_ = nullptr;
    // With view_ cleared, the destructor of a row returns at once and does not reach into this
    // view. The loop below therefore has to do the list work itself.
    for (MsBrowsObject *object : objects_) object->view_ = nullptr;
    while (!objects_.isEmpty()) {
        MsBrowsObject *object = objects_.last();
        // The row no longer removes itself, so it is taken out before the delete; otherwise last()
        // would return the deleted row again.
        objects_.remove(object);
        delete object;
    }
    while (!headers_.isEmpty()) {
        MsBrowsHeader *header = headers_.last();
        headers_.remove(header);
        delete header;
    }
}

void *MsBrowsView::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsView, MsDlgElement>(this, type);
}

MsBrowsTree *MsBrowsView::tree() const
{
    return tree_;
}

QAbstractItemView *MsBrowsView::currentView() const
{
    if (inDetailMode()) return detail_;
    return icons_;
}

bool MsBrowsView::hasViewFocus() const
{
    return currentView()->hasFocus();
}

// ---- Mode, policy, size ----

void MsBrowsView::setMode(int mode)
{
    if (mode == mode_) return;
    // Without rows there are no widths or focus to carry over, so choosing the inner view is
    // enough.
    if (!hasRows()) {
        mode_ = mode;
        applyMode();
        return;
    }
    // The widths in characters survive the switch.
    bool detailBefore = inDetailMode();
    // The headers are asked while mode_ still has its old value; applyWidths sets the widths again
    // when the detail view comes back.
    if (detailBefore) refreshWidths();
    // hasViewFocus() looks at the inner view that the mode selects, so it has to be asked before
    // mode_ changes.
    bool hadFocus = hasViewFocus();
    mode_ = mode;
    applyMode();
    if (!detailBefore && inDetailMode()) applyWidths();
    if (hadFocus) currentView()->setFocus(Qt::OtherFocusReason);
    model_->lookChanged();
}

void MsBrowsView::applyMode()
{
    if (mode_ == ICON) {
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(GuiMetrics::largeIcon, GuiMetrics::largeIcon));
        icons_->setGridSize(QSize(GuiMetrics::iconSpacing, GuiMetrics::iconSpacing - 10));
        icons_->setWordWrap(true);
    } else if (mode_ == SMALLICON) {
        icons_->setViewMode(QListView::ListMode);
        icons_->setIconSize(QSize(16, 16));
        // An empty size switches the fixed grid off, so the items are laid out by their own sizes.
        icons_->setGridSize(QSize());
        icons_->setWordWrap(false);
        icons_->setFlow(QListView::LeftToRight);
        icons_->setWrapping(true);
        icons_->setSpacing(2);
    }
    setCurrentWidget(currentView());
    // Focus given to the browser itself goes on to the inner view on top, which handles the keys.
    setFocusProxy(currentView());
}

void MsBrowsView::setSelectionPolicy(int policy)
{
    // SINGLE and the policies from BROWSE upward allow one selected row; the remaining ones allow
    // several.
    singleSelection_ = policy == SINGLE || policy >= BROWSE;
    applySelectionPolicy();
}

void MsBrowsView::applySelectionPolicy()
{
    auto mode = singleSelection_ ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection;
    detail_->setSelectionMode(mode);
    icons_->setSelectionMode(mode);
}

int MsBrowsView::rowHeight(const TextMetrics &metrics)
{
    return std::max(16, metrics.height);
}

// Ten rows of 16 pixels ask for 11 * 16 = 176 pixels plus the height of the scroll bar. The LL
// constants keep the arithmetic in 64 bits until clampedPixels gets the result.
void MsBrowsView::naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int &width, int &height)
{
    width = clampedPixels(1LL * metrics.aveCharWidth * columns);
    // One more row for the header line.
    height = clampedPixels(GuiMetrics::horScrollBarHeight + (rows + 1LL) * rowHeight(metrics));
}

int MsBrowsView::charWidthFor(const String &firstLabel, int labelPixels, const TextMetrics &metrics)
{
    // The length is counted in QString's UTF-16 units, not in the bytes of the label.
    int characters = toQString(firstLabel).length();
    // An empty label would mean a division by zero, so the font's average serves instead.
    if (characters == 0) return metrics.aveCharWidth;
    // A label of 5 characters and 42 pixels gives 42 / 5 + 1 = 9; the 1 makes up for the part lost
    // in the division.
    return labelPixels / characters + 1;
}

void MsBrowsView::computeSize()
{
    TextMetrics metrics = TextMetrics::of(fontHandle());
    int width = 0, height = 0;
    naturalSizeFor(wantedRows_, wantedColumns_, metrics, width, height);
    setSize(width, height);
    // charWidth_ follows the first header's label where there is a header, and the font's average
    // width otherwise.
    if (headers_.isEmpty()) {
        charWidth_ = metrics.aveCharWidth;
        return;
    }
    const String &label = headers_.first()->label();
    charWidth_ = charWidthFor(label, TextMetrics::textWidth(fontHandle(), label), metrics);
}

int MsBrowsView::rowCount() const
{
    if (!isSetUp()) return wantedRows_;
    // One row is taken off for the header line: 200 pixels at 16 a row give 12 - 1 = 11.
    return contentsRect().height() / rowHeight(TextMetrics::of(fontHandle())) - 1;
}

void MsBrowsView::setRowCount(int count)
{
    // The comparison is with the count last asked for, not with what rowCount() reports for the
    // window.
    if (count == wantedRows_) return;
    wantedRows_ = count;
    if (isSetUp()) computeSize();
}

int MsBrowsView::columnCount() const
{
    if (!isSetUp()) return wantedColumns_;
    int average = TextMetrics::of(fontHandle()).aveCharWidth;
    return average > 0 ? contentsRect().width() / average : 0;
}

void MsBrowsView::setColumnCount(int count)
{
    if (count == wantedColumns_) return;
    wantedColumns_ = count;
    if (isSetUp()) computeSize();
}

void MsBrowsView::changeEvent(QEvent *event)
{
    QStackedWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && isSetUp()) computeSize();
}

// ---- Rows ----

int MsBrowsView::rowOf(const MsBrowsObject *object) const
{
    return shown_.indexOf(object);
}

MsBrowsObject *MsBrowsView::objectAt(int row) const
{
    return model_->objectAt(row);
}

void MsBrowsView::showObject(MsBrowsObject *object)
{
    if (!hasRows() || object->filteredOut_ || object->shown_) return;
    // Right after the nearest earlier row that is shown, so the rows keep the view's order.
    int row = 0;
    // A newly made row is the last in objects_, so it goes to the end without a search.
    if (objects_.last() == object) {
        row = shown_.count();
    } else {
        // With A, B, C and D in the list and only A and D shown, showing C walks past B to A at
        // row 0, and C goes in at row 1, before D. If no earlier row is shown, row stays 0.
        for (int position = objects_.indexOf(object) - 1; position >= 0; --position)
            if (objects_[position]->shown_) {
                row = rowOf(objects_[position]) + 1;
                break;
            }
    }
    model_->beginInsert(row);
    shown_.insertAt(row, object);
    object->shown_ = true;
    object->readByViews_ = false;
    model_->endInsert();
    // The mark kept while the row was hidden becomes a real selection, which is possible only
    // after endInsert has made the row known.
    if (object->selectMark_) selectRow(row, true);
}

void MsBrowsView::hideObject(MsBrowsObject *object)
{
    if (!object->shown_) return;
    int row = rowOf(object);
    // Once the row is gone the selection model knows nothing of it, so the mark keeps the state
    // for showObject to restore.
    object->selectMark_ = rowSelected(row);
    // Removing a selected row makes the selection model report a deselection. Kept quiet, this
    // does not call the selected hook of a row that is only being hidden or is already in its
    // destructor.
    ++quietSelection_;
    model_->beginRemove(row);
    shown_.removeAt(row);
    object->shown_ = false;
    model_->endRemove();
    --quietSelection_;
}

void MsBrowsView::clearCutMarks()
{
    for (MsBrowsObject *object : objects_)
        if (object->cutState()) object->setCutState(false);
}

// ---- Selection ----

std::vector<int> MsBrowsView::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : selection_->selectedRows()) rows.push_back(index.row());
    // The selection model lists rows by its own ranges, not from top to bottom. Ascending order is
    // what makes the first entry the topmost row and lets two results be compared with each other.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool MsBrowsView::rowSelected(int row) const
{
    return selection_->isSelected(model_->index(row, 0));
}

void MsBrowsView::selectRow(int row, bool selected)
{
    QModelIndex index = model_->index(row, 0);
    if (!selected) {
        selection_->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return;
    }
    // The selection model does not know the selection mode of the views, so the limit to one row
    // has to be kept here.
    auto command = singleSelection_ ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
    selection_->select(index, command | QItemSelectionModel::Rows);
    // NoUpdate moves the current row without touching the selection just made.
    selection_->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

VtList<MsBrowsObject> MsBrowsView::selectedSet() const
{
    VtList<MsBrowsObject> result;
    if (!hasRows()) {
        for (MsBrowsObject *object : objects_)
            if (object->selectMark_) result.append(object);
        return result;
    }
    // A linked view without the focus reports no selection, even though the selection model still
    // holds one.
    if (tree_ && !hasViewFocus()) return result;
    for (int row : selectedRows()) result.append(shown_[row]);
    return result;
}

void MsBrowsView::setSelectedSet(const VtList<MsBrowsObject> &objects)
{
    if (hasRows()) {
        // selectedRows() returns a list of its own, so deselecting rows does not disturb the loop.
        for (int row : selectedRows()) shown_[row]->setSelectState(false);
    } else {
        for (MsBrowsObject *object : objects_) object->selectMark_ = false;
    }
    // Objects of another view are passed over. Under single selection each shown row replaces the
    // one before, so the last one stays selected.
    for (MsBrowsObject *object : objects)
        if (object->view_ == this) object->setSelectState(true);
    // A linked view reports its selection only with the focus, so the set would otherwise read
    // back as empty.
    if (hasRows() && !hasViewFocus() && !objects.isEmpty()) currentView()->setFocus(Qt::OtherFocusReason);
}

void MsBrowsView::rowSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (quietSelection_ > 0) return;
    // The rows are collected as pointers before the first hook runs, because a hook that adds or
    // removes rows would shift the row numbers. Newly selected rows come before the deselected
    // ones.
    std::vector<MsBrowsObject *> changed;
    for (const QItemSelection *ranges : {&selected, &deselected})
        for (const QItemSelectionRange &range : *ranges)
            for (int row = range.top(); row <= range.bottom(); ++row)
                if (MsBrowsObject *object = objectAt(row)) changed.push_back(object);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // A hook may delete rows: each is asked only while it is still there.
    for (MsBrowsObject *object : changed)
        if (std::find(objects_.begin(), objects_.end(), object) != objects_.end()) object->selected();
}

void MsBrowsView::setTree(MsBrowsTree *tree)
{
    // A linked view shows its selection only while it has the focus.
    if (bool(tree) != bool(tree_)) {
        GuiMetrics::setSelectionShownAlways(*detail_, !tree);
        GuiMetrics::setSelectionShownAlways(*icons_, !tree);
    }
    tree_ = tree;
}

// ---- Input ----

void MsBrowsView::buttonPressed()
{
    // The sorted row numbers are kept until the release, so a whole click or drag counts as one
    // change.
    snapshot_ = selectedRows();
    hasSnapshot_ = true;
}

void MsBrowsView::buttonReleased(QAbstractItemView *from, QMouseEvent *event)
{
    // If rows 2 and 3 were selected before the press and are so again at the release, nothing is
    // reported. The report comes before the right click, so the menu opens after it.
    if (hasSnapshot_ && snapshot_ != selectedRows()) selectionChanged();
    hasSnapshot_ = false;
    if (event->button() == Qt::RightButton) rightClick(from, event->position().toPoint(), event->modifiers());
}

void MsBrowsView::rightClick(QAbstractItemView *from, const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    if (!popUpMenu_ || !from->viewport()->rect().contains(point)) return;
    // With Ctrl or Shift the present selection is kept, and the menu opens only if there is one.
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (selectedRows().empty()) return;
    } else {
        QModelIndex hit = from->indexAt(point);
        if (!hit.isValid()) return;
        // A click on a row that is already selected keeps the whole selection, so the menu can
        // serve several rows.
        if (!rowSelected(hit.row())) {
            VtList<MsBrowsObject> only;
            only.append(shown_[hit.row()]);
            setSelectedSet(only);
            // Selecting through setSelectedSet calls only the hooks of the rows; the view's own
            // hook has to be called here.
            selectionChanged();
        }
    }
    // The menu is checked again because the hooks above may have removed it.
    if (popUpMenu_) popUpMenu_->popUp(from->viewport()->mapToGlobal(point));
}

void MsBrowsView::activateFirstSelected()
{
    std::vector<int> rows = selectedRows();
    // The rows are sorted, so this is the topmost selected row, not the one selected first.
    if (!rows.empty()) shown_[rows.front()]->activated();
}

void MsBrowsView::columnClicked(int column)
{
    if (column < 0 || column >= headers_.count()) return;
    int subItem = headers_[column]->subItem();
    // The headers that share the clicked column's subItem are collected before the first hook
    // runs. A hook may delete headers, so each is activated only if the list still holds it.
    VtList<MsBrowsHeader> clicked;
    for (MsBrowsHeader *header : headers_)
        if (header->subItem() == subItem) clicked.append(header);
    for (MsBrowsHeader *header : clicked)
        if (headers_.indexOf(header) >= 0) header->activated();
}

// ---- Drop position ----

MsBrowsView::DropPlace MsBrowsView::dropPlace(const QPoint &point, bool paste) const
{
    DropPlace place;
    if (paste || dropMode_ == SOMEWHERE) return place;
    QAbstractItemView *shownView = currentView();
    QModelIndex hit = shownView->indexAt(point);
    // In this mode before names the row dropped on, not a neighbour, and after stays null.
    if (dropMode_ == ON) {
        place.accepted = hit.isValid();
        place.before = objectAt(hit.row());
        return place;
    }
    if (shown_.isEmpty()) return place;
    bool detail = inDetailMode();
    if (!hit.isValid() && !detail) {
        // Between icons: try the neighbouring spots of the icon grid.
        int shift = GuiMetrics::iconSpacing - GuiMetrics::largeIcon;
        for (QPoint offset : {QPoint(shift, 0), QPoint(-shift, 0), QPoint(0, shift), QPoint(0, -shift)})
            if ((hit = shownView->indexAt(point + offset)).isValid()) break;
    }
    if (!hit.isValid()) {
        // A point in the empty part of the viewport means after the last row; outside the viewport
        // both neighbours stay null.
        if (shownView->viewport()->rect().contains(point)) place.before = shown_.last();
        return place;
    }
    QRect item = shownView->visualRect(hit);
    // Rows in detail mode are split by height and icons by width. For a row with top 40 and height
    // 20, y 50 is still the first half and y 51 the second. An icon found to the right of the
    // point, say with left 100 for x 90, gives -10, so the drop goes before it.
    bool secondHalf =
        detail ? (item.height()) / 2 < point.y() - item.top() : (item.width()) / 2 < point.x() - item.left();
    int row = hit.row();
    if (secondHalf) {
        place.before = objectAt(row);
        // Next to the last row this asks for shown_.count(), and before the first one the branch
        // below asks for -1, so objectAt has to cope with rows out of range.
        place.after = objectAt(row + 1);
    } else {
        place.after = objectAt(row);
        place.before = objectAt(row - 1);
    }
    return place;
}

// ---- Transfer ----

MsTfrSource *MsBrowsView::transferSource()
{
    std::vector<int> rows = selectedRows();
    // A single selected row is its own source; several rows are transferred together by the view.
    if (rows.size() == 1) return shown_[rows.front()];
    if (rows.size() > 1) return this;
    if (!hasRows()) return nullptr;
    // Nothing selected: the row under the pointer becomes the selection.
    QAbstractItemView *shownView = currentView();
    QPoint point = shownView->viewport()->mapFromGlobal(QCursor::pos());
    if (!shownView->viewport()->rect().contains(point)) return nullptr;
    QModelIndex hit = shownView->indexAt(point);
    if (!hit.isValid()) return nullptr;
    MsBrowsObject *object = shown_[hit.row()];
    VtList<MsBrowsObject> only;
    only.append(object);
    setSelectedSet(only);
    // The view's hook is called here because setSelectedSet does not call it.
    selectionChanged();
    return object;
}

void MsBrowsView::dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y)
{
    // A paste arrives without a position.
    bool paste = x == -1 && y == -1;
    // x and y are screen coordinates, while dropPlace works in those of the current inner view's
    // viewport.
    QPoint point = paste ? QPoint(-1, -1) : currentView()->viewport()->mapFromGlobal(QPoint(x, y));
    DropPlace place = dropPlace(point, paste);
    if (place.accepted) drop(format, text, dragStartedHere, place.before, place.after);
}

void MsBrowsView::setDropHighlight(MsBrowsObject *object)
{
    if (object == dropHighlight_) return;
    MsBrowsObject *previous = dropHighlight_;
    dropHighlight_ = object;
    // Both the old and the new row have to be drawn again. A row that is not shown has no row
    // number to report.
    for (MsBrowsObject *changed : {previous, object})
        if (changed && changed->shown_) model_->rowChanged(rowOf(changed));
}

void MsBrowsView::dragOver(const QPoint &point)
{
    QAbstractItemView *shownView = currentView();
    QModelIndex hit = shownView->indexAt(shownView->viewport()->mapFromGlobal(point));
    // Away from the rows the index is invalid and its row is -1; a null object then takes the
    // highlight away.
    MsBrowsObject *object = objectAt(hit.row());
    // Moves within the same row end here, so the view scrolls only when the drag enters another
    // row.
    if (object == dropHighlight_) return;
    setDropHighlight(object);
    if (hit.isValid()) shownView->scrollTo(hit);
}

void MsBrowsView::dragLeave()
{
    setDropHighlight(nullptr);
}

void MsBrowsView::dragStarted()
{
    MsTfrSource *source = transferSource();
    if (!source) return;
    source->startDrag(currentView(), this);
    // The drag may have passed over this same view and left a highlight behind.
    setDropHighlight(nullptr);
}

// ---- Columns ----

void MsBrowsView::insertColumn(MsBrowsHeader *header, int position)
{
    header->inserted_ = true;
    header->subItem_ = position;
    // rebuildColumns ends by applying the widths the headers hold, so these are brought up to date
    // first.
    refreshWidths();
    rebuildColumns();
}

void MsBrowsView::refreshWidths()
{
    // width() is called for its effect on the header; the value it returns is not used.
    for (MsBrowsHeader *header : headers_) header->width();
}

void MsBrowsView::applyWidths()
{
    for (MsBrowsHeader *header : headers_) header->setWidth(header->widthChars_);
}

void MsBrowsView::rebuildColumns()
{
    // The selection and the current row are remembered as objects and put back by their rows after
    // the rebuild.
    std::vector<MsBrowsObject *> selected;
    for (int row : selectedRows()) selected.push_back(shown_[row]);
    MsBrowsObject *current = objectAt(selection_->currentIndex().row());
    // The rows selected before are selected again afterwards, so their hooks must not run for it.
    ++quietSelection_;
    model_->beginRebuild();
    model_->endRebuild();
    for (MsBrowsObject *object : selected) selectRow(rowOf(object), true);
    // selectRow also moves the current row, so the current one is restored last.
    if (current) selection_->setCurrentIndex(model_->index(rowOf(current), 0), QItemSelectionModel::NoUpdate);
    --quietSelection_;
    applyWidths();
}

// ---- Sorting ----

void MsBrowsView::sort(const VtList<MsBrowsCompare> &criteria)
{
    if (hasRows()) {
        sortNow(criteria);
        return;
    }
    // Kept for the set-up: a later sort replaces an earlier one.
    pendingSort_.clear();
    // The criteria are cloned because the caller's own may be gone by the time of the set-up.
    for (MsBrowsCompare *criterion : criteria) pendingSort_.emplace_back(criterion->clone());
    sortPending_ = true;
}

void MsBrowsView::sortNow(const VtList<MsBrowsCompare> &criteria)
{
    // The sort works on a copy, because a comparison may add rows to objects_ or take some out
    // while it runs.
    std::vector<MsBrowsObject *> order;
    order.reserve(std::size_t(objects_.count()));
    for (MsBrowsObject *object : objects_) order.push_back(object);
    SortContext context{&criteria};
    // While this is set, objectGone records each row that is deleted.
    sorting_ = true;
    mergeSortBy(order.data(), order.size(), sizeof(MsBrowsObject *),
                [&context](const void *a, const void *b) { return compareRows(a, b, &context); });
    sorting_ = false;
    // A comparison may have made or deleted rows: the gone are left out, the new go last.
    std::unordered_set<MsBrowsObject *> gone(goneWhileSorting_.begin(), goneWhileSorting_.end());
    goneWhileSorting_.clear();
    std::unordered_set<MsBrowsObject *> sorted;
    std::vector<MsBrowsObject *> final;
    // If the sort gives C, A, B while B was deleted and D was made, the result is C, A, D.
    for (MsBrowsObject *object : order)
        if (!gone.count(object)) {
            final.push_back(object);
            sorted.insert(object);
        }
    for (MsBrowsObject *object : objects_)
        if (!sorted.count(object)) final.push_back(object);

    model_->beginReorder();
    std::unordered_map<const MsBrowsObject *, int> newRow;
    std::vector<MsBrowsObject *> newShown;
    // Hidden rows keep their place in the new order of objects_ but get no row number.
    for (MsBrowsObject *object : final)
        if (object->shown_) {
            newRow.emplace(object, int(newShown.size()));
            newShown.push_back(object);
        }
    std::vector<int> newRowOfOld;
    newRowOfOld.reserve(std::size_t(shown_.count()));
    // Maps each old row to its new one, and so must be built before shown_ is replaced. When A, B,
    // C becomes C, A, B, the entries are 1, 2, 0.
    for (MsBrowsObject *object : shown_) newRowOfOld.push_back(newRow[object]);
    shown_.assign(newShown);
    objects_.assign(final);
    model_->endReorder(newRowOfOld);
}

void MsBrowsView::objectGone(MsBrowsObject *object)
{
    // The destructor of a row calls this before the row leaves the lists; outside a sort there is
    // nothing to record.
    if (!sorting_) return;
    goneWhileSorting_.push_back(object);
    // Makes compareRows treat the remaining pairs as equal, so the deleted row is not asked again.
    MsBrowsCompare::sortStatus = 1;
}

// ---- Set-up ----

void MsBrowsView::setUpWindow()
{
    computeSize();
    // At set-up each header's column number is simply its place in the list.
    for (int position = 0; position < headers_.count(); ++position) {
        headers_[position]->inserted_ = true;
        headers_[position]->subItem_ = position;
    }
    ++quietSelection_;
    model_->beginRebuild();
    // The shown rows are filled in under one rebuild, not inserted one by one through showObject.
    for (MsBrowsObject *object : objects_) {
        object->shown_ = !object->filteredOut_;
        if (object->shown_) shown_.append(object);
    }
    model_->endRebuild();
    // Marks become selections only after endRebuild, when the model knows the rows. Under single
    // selection the last marked row wins.
    for (int row = 0; row < shown_.count(); ++row)
        if (shown_[row]->selectMark_) selectRow(row, true);
    --quietSelection_;
    applyWidths();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { clearCutMarks(); });
    registerDropTarget(this);
    // The sort comes after the rows are in shown_, because sortNow works out the new row numbers
    // from it.
    if (sortPending_) {
        VtList<MsBrowsCompare> criteria;
        // The list only borrows the clones that pendingSort_ owns, so they are released after the
        // sort has run.
        for (auto &criterion : pendingSort_) criteria.append(criterion.get());
        sortNow(criteria);
        pendingSort_.clear();
        sortPending_ = false;
    }
    MsDlgElement::setUpWindow();
}

}  // namespace pim
