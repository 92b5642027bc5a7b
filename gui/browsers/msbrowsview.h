#pragma once

// The list browser: a dialog element showing its rows (MsBrowsObject) in one of three modes,
// ICON (large icons), SMALLICON (small icons in a list) and DETAIL (a row per object under the
// column headers, MsBrowsHeader). The rows and headers are the model; one item model shows it
// through a tree view with header columns (DETAIL) or a list view (the icon modes), both
// sharing one selection. Everything set before the window exists is carried into it.
//
// Events follow the browser's cases: a snapshot of the selection is taken when a mouse button
// goes down and compared when it comes up (selectionChanged when they differ); every key
// release and taking the focus call selectionChanged; each row that gains or loses the
// selection has its selected hook called. Return and a double click activate the first
// selected row; a click on a column title activates the headers of that column.
//
// Transfer: the source is the one selected row, the view itself (its own conversion set) when
// several are selected; data dropped or pasted reaches drop with the rows around the position.

#include "foundation/containers/vtlist.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QPointer>
#include <QStackedWidget>

#include <memory>
#include <vector>

class QAbstractItemView;
class QItemSelection;
class QItemSelectionModel;
class QListView;
class QTreeView;

namespace pim {

class BrowsViewModel;
class MsBrowsCompare;
class MsBrowsHeader;
class MsBrowsTree;
class MsViewPopUpMenu;
struct TextMetrics;

class MsBrowsView : public MsWidgetElement<QStackedWidget, MsDlgElement, MsTfrSource, MsTfrDestination> {
public:
    enum Mode { ICON = 0, SMALLICON = 1, DETAIL = 2 };
    enum DropMode { BETWEEN = 0, ON = 1, SOMEWHERE = 2 };
    enum SelectionPolicy { SINGLE = 0, MULTIPLE = 1, EXTENDED = 2, BROWSE = 3 };
    struct DropPlace {
        bool accepted = true;
        MsBrowsObject *before = nullptr;
        MsBrowsObject *after = nullptr;
    };

    MsBrowsView(MsGuiParent *parent, const String &name);
    ~MsBrowsView() override;

    void *castTo(const std::type_info &type) override;

    // Event hook: the reported selection may have changed.
    virtual void selectionChanged() {}
    // Data arrived: before and after are the rows around the drop position (before alone: the
    // row dropped on), or null.
    virtual void drop(MsTfrFormat &format, const String &text, int dragStartedHere, MsBrowsObject *before,
                      MsBrowsObject *after) = 0;

    MsTfrSource *transferSource() override;
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override;
    void dragOver(const QPoint &point) override;
    void dragLeave() override;
    MsBrowsObject *dropHighlight() const { return dropHighlight_; }

    int mode() const { return mode_; }
    void setMode(int mode);
    int dropMode() const { return dropMode_; }
    void setDropMode(int mode) { dropMode_ = mode; }
    // SINGLE or MULTIPLE: BROWSE reads as SINGLE, EXTENDED as MULTIPLE.
    int selectionPolicy() const { return singleSelection_ ? SINGLE : MULTIPLE; }
    void setSelectionPolicy(int policy);
    int rowCount() const;
    void setRowCount(int count);
    int columnCount() const;
    void setColumnCount(int count);
    // The selected rows in view order; none while a linked view lacks the focus.
    VtList<MsBrowsObject> selectedSet() const;
    // Selects exactly these rows (taking the focus when there are some); no event.
    void setSelectedSet(const VtList<MsBrowsObject> &objects);
    // Orders the rows by the criteria (stable); before set-up the order is kept for it. The
    // caller keeps the criteria.
    void sort(const VtList<MsBrowsCompare> &criteria);
    MsBrowsTree *tree() const;
    void setTree(MsBrowsTree *tree);
    const VtList<MsBrowsHeader> &headerSet() const { return headers_; }
    const MsBrowsObject::Objects &objectSet() const { return objects_; }
    MsViewPopUpMenu *popUpMenu() const { return popUpMenu_; }
    void setPopUpMenu(MsViewPopUpMenu *menu) { popUpMenu_ = menu; }
    // The row shown at the position, or null.
    MsBrowsObject *objectAt(int row) const;
    // Pixels of one character of column widths.
    int charWidth() const { return charWidth_; }
    // Where data dropped at the point (in the current view's viewport) goes.
    DropPlace dropPlace(const QPoint &point, bool paste) const;
    // Every row loses its cut mark (the clipboard changed).
    void clearCutMarks();

    // The widget that shows the current mode, and the shown rows.
    QAbstractItemView *currentView() const;
    QTreeView *detailView() const { return detail_; }
    QListView *iconView() const { return icons_; }
    const MsBrowsObject::Rows &shownObjects() const { return shown_; }
    BrowsViewModel *itemModel() const { return model_; }
    bool hasRows() const { return isSetUp() && !tearingDown_; }
    bool hasViewFocus() const;

    static int rowHeight(const TextMetrics &metrics);
    static void naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int &width, int &height);
    // The width of one character: the first header's label width by its length, plus 1; the
    // average width when there is no header or its label is empty.
    static int charWidthFor(const String &firstLabel, int labelPixels, const TextMetrics &metrics);

    // The inner views' input.
    void buttonPressed();
    void buttonReleased(QAbstractItemView *from, QMouseEvent *event);
    void activateFirstSelected();
    void keyReleased() { selectionChanged(); }
    void focusTaken() { selectionChanged(); }
    void dragStarted();

protected:
    void setUpWindow() override;
    void changeEvent(QEvent *event) override;

private:
    friend class MsBrowsHeader;
    friend class MsBrowsObject;

    std::vector<int> selectedRows() const;
    bool rowSelected(int row) const;
    void selectRow(int row, bool selected);
    void showObject(MsBrowsObject *object);
    void hideObject(MsBrowsObject *object);
    int rowOf(const MsBrowsObject *object) const;
    void insertColumn(MsBrowsHeader *header, int position);
    // Reads every header's width from its column (before the columns change).
    void refreshWidths();
    // Rebuilds the columns after a header moved or went: the stored widths, the selection.
    void rebuildColumns();
    void applyWidths();
    void computeSize();
    void setDropHighlight(MsBrowsObject *object);
    void applyMode();
    void applySelectionPolicy();
    void sortNow(const VtList<MsBrowsCompare> &criteria);
    // A row is being deleted: a sort under way stops asking and leaves it out.
    void objectGone(MsBrowsObject *object);
    void rowSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void rightClick(QAbstractItemView *from, const QPoint &point, Qt::KeyboardModifiers modifiers);
    void columnClicked(int column);
    bool inDetailMode() const { return mode_ != ICON && mode_ != SMALLICON; }

    int charWidth_ = 0;
    int wantedRows_ = 0;
    int wantedColumns_ = 0;
    int dropMode_ = BETWEEN;
    int mode_ = DETAIL;
    bool singleSelection_ = false;
    bool tearingDown_ = false;
    int quietSelection_ = 0;
    MsBrowsObject *dropHighlight_ = nullptr;
    MsViewPopUpMenu *popUpMenu_ = nullptr;
    QPointer<MsBrowsTree> tree_;
    VtList<MsBrowsHeader> headers_;
    std::vector<int> snapshot_;
    bool hasSnapshot_ = false;
    std::vector<std::unique_ptr<MsBrowsCompare>> pendingSort_;
    bool sortPending_ = false;
    bool sorting_ = false;
    std::vector<MsBrowsObject *> goneWhileSorting_;
    MsBrowsObject::Objects objects_;
    MsBrowsObject::Rows shown_;
    BrowsViewModel *model_;
    QItemSelectionModel *selection_;
    QTreeView *detail_;
    QListView *icons_;
};

}  // namespace pim
