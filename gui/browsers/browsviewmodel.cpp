/*
 * Answers Qt's questions about rows, columns, texts and pictures straight from the view's shown
 * objects and headers, without a copy of its own. The view's lists must therefore change between a
 * begin call and its end call, or the attached views would work with stale rows. Rows are looked
 * up through objectAt(), which gives null outside the list; data() then picks a text, a picture or
 * a brush by role, and icon() turns to the shared image managers.
 */
#include "gui/browsers/browsviewmodel.h"

#include "gui/browsers/imagemgr.h"
#include "gui/browsers/msbrowsheader.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QPalette>

namespace pim {

namespace {

QString shown(const String &text)
{
    return toQString(text);
}

}  // namespace

BrowsViewModel::BrowsViewModel(MsBrowsView *view) : QAbstractTableModel(view), view_(view) {}

MsBrowsObject *BrowsViewModel::objectAt(int row) const
{
    // The bounds check lets data() pass on the row of any index, even -1 from an invalid one.
    const MsBrowsObject::Rows &rows = view_->shownObjects();
    return row >= 0 && row < rows.count() ? rows[row] : nullptr;
}

void BrowsViewModel::rowChanged(int row)
{
    // columnCount() is at least 1, so the range is valid without headers too; three headers give
    // columns 0 to 2.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void BrowsViewModel::lookChanged()
{
    // An empty list has no first and last cell to name, so nothing is announced.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void BrowsViewModel::beginReorder()
{
    // The empty parent list means the whole model, and the hint tells views that rows move while
    // columns stay.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The shown list takes its new order between beginReorder() and this call. Persistent indexes,
// such as those behind a selection, still hold old rows and are moved here: with {2, 0, 1} an
// index on row 0 goes to row 2 in the same column. The vector needs an entry for each old row.
void BrowsViewModel::endReorder(const std::vector<int> &newRowOfOld)
{
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from) to.append(index(newRowOfOld[std::size_t(old.row())], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int BrowsViewModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a valid parent is a cell, and a cell of a table has no
    // children.
    return parent.isValid() ? 0 : view_->shownObjects().count();
}

int BrowsViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, view_->headerSet().count());
}

QVariant BrowsViewModel::icon(const MsBrowsObject *object) const
{
    bool large = view_->mode() == MsBrowsView::ICON;
    ImageMgr &images = large ? ImageMgr::largeViewImages() : ImageMgr::smallViewImages();
    int index = images.indexOf(large ? object->largeIcon() : object->smallIcon());
    if (index < 0) return QVariant();
    // A row marked cut shows its picture ghosted.
    if (!object->cutState()) return images.iconAt(index);
    // Qt derives the disabled look from the normal picture, at the size of the manager the icon
    // came from.
    return QIcon(images.iconAt(index).pixmap(images.imageSize(), QIcon::Disabled));
}

QVariant BrowsViewModel::data(const QModelIndex &index, int role) const
{
    MsBrowsObject *object = objectAt(index.row());
    if (!object) return QVariant();
    // Set before the role is looked at, so a question answered with an empty value counts as well.
    object->readByViews_ = true;
    switch (role) {
        case Qt::DisplayRole: {
            const VtList<MsBrowsHeader> &headers = view_->headerSet();
            // The icon modes always show the label.
            bool detail = view_->mode() != MsBrowsView::ICON && view_->mode() != MsBrowsView::SMALLICON;
            // Columns can move, so the text follows the header's subItem and not the column
            // number: a header with subItem 2 moved to column 0 still shows text 2 there.
            int subItem = detail && index.column() < headers.count() ? headers[index.column()]->subItem() : 0;
            return shown(object->columnText(subItem));
        }
        case Qt::DecorationRole: return index.column() == 0 ? icon(object) : QVariant();
        case Qt::BackgroundRole:
            if (object == view_->dropHighlight())
                return QApplication::palette().brush(QPalette::Active, QPalette::Highlight);
            return QVariant();
        case Qt::ForegroundRole:
            // The drop highlight is tested before the cut state, so a cut row under a drag keeps a
            // readable pair of colours.
            if (object == view_->dropHighlight())
                return QApplication::palette().brush(QPalette::Active, QPalette::HighlightedText);
            if (object->cutState()) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
            return QVariant();
        default: return QVariant();
    }
}

QVariant BrowsViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const VtList<MsBrowsHeader> &headers = view_->headerSet();
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= headers.count()) return QVariant();
    return shown(headers[section]->label());
}

Qt::ItemFlags BrowsViewModel::flags(const QModelIndex &index) const
{
    // An invalid index stands for the space outside the rows; it takes drops on the list as a
    // whole.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace pim
