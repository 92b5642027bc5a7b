/*
 * Shows the nodes of a MsBrowsTree to Qt's item views without keeping rows of its own. Each index
 * carries a pointer to its node, and the row is looked up among the parent's shown children or, at
 * the top, the tree's shown roots. An index is therefore good only while its node lives and keeps
 * its place. Views pull everything through the overrides, and the tree's changes in look are
 * announced by nodeChanged and expandersChanged.
 */
#include "gui/browsers/browstreemodel.h"

#include "gui/browsers/imagemgr.h"
#include "gui/browsers/msbrowsnode.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QPalette>

namespace pim {

// The tree is also the QObject parent, so the model is deleted with it.
BrowsTreeModel::BrowsTreeModel(MsBrowsTree *tree) : QAbstractItemModel(tree), tree_(tree) {}

// Gives null for an invalid index, which the callers take as the hidden root. The cast holds only
// for indexes this model made.
MsBrowsNode *BrowsTreeModel::nodeOf(const QModelIndex &index)
{
    return index.isValid() ? static_cast<MsBrowsNode *>(index.internalPointer()) : nullptr;
}

// Gives an invalid index for null, for a node that is not shown and for one that is not found
// among its siblings.
QModelIndex BrowsTreeModel::indexOf(const MsBrowsNode *node) const
{
    if (!node || !node->isShown()) return QModelIndex();
    const MsBrowsNode::Rows &rows = node->parent() ? node->parent()->shownChildren() : tree_->shownRoots();
    int row = rows.indexOf(node);
    if (row < 0) return QModelIndex();
    return createIndex(row, 0, const_cast<MsBrowsNode *>(node));
}

void BrowsTreeModel::nodeChanged(const MsBrowsNode *node)
{
    QModelIndex index = indexOf(node);
    if (index.isValid()) emit dataChanged(index, index);
}

// The rows keep their places, so no persistent index needs an update between the two signals; they
// make views ask hasChildren again.
void BrowsTreeModel::expandersChanged()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

const MsBrowsNode::Rows &BrowsTreeModel::rowsUnder(const QModelIndex &parent) const
{
    MsBrowsNode *node = nodeOf(parent);
    return node ? node->shownChildren() : tree_->shownRoots();
}

QModelIndex BrowsTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const MsBrowsNode::Rows &rows = rowsUnder(parent);
    if (column != 0 || row < 0 || row >= rows.count()) return QModelIndex();
    return createIndex(row, 0, rows[row]);
}

QModelIndex BrowsTreeModel::parent(const QModelIndex &child) const
{
    MsBrowsNode *node = nodeOf(child);
    // A root has no parent node, so indexOf gets null and returns the invalid index Qt expects for
    // a top-level row.
    return node ? indexOf(node->parent()) : QModelIndex();
}

int BrowsTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children. The invalid root index has column -1 and
    // passes.
    if (parent.column() > 0) return 0;
    return rowsUnder(parent).count();
}

int BrowsTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool BrowsTreeModel::hasChildren(const QModelIndex &parent) const
{
    MsBrowsNode *node = nodeOf(parent);
    if (!node) return !tree_->shownRoots().isEmpty();
    // A node may keep its expander with no child shown; rowCount is then 0 although this says
    // true.
    return !node->shownChildren().isEmpty() || node->keepsExpander();
}

QVariant BrowsTreeModel::data(const QModelIndex &index, int role) const
{
    MsBrowsNode *node = nodeOf(index);
    if (!node) return QVariant();
    switch (role) {
        case Qt::DisplayRole: return toQString(node->label());
        case Qt::DecorationRole: {
            ImageMgr &images = ImageMgr::treeImages();
            int normal = images.indexOf(node->icon());
            int active = images.indexOf(node->activeIcon());
            // A missing picture is replaced by the other one: with normal -1 and active 4, both
            // states show 4. Only when both are missing is there no icon.
            if (normal < 0 && active < 0) return QVariant();
            QIcon icon;
            QPixmap look = images.iconAt(normal >= 0 ? normal : active).pixmap(images.imageSize());
            // A node marked cut shows its picture ghosted.
            icon.addPixmap(
                node->cutState()
                    ? images.iconAt(normal >= 0 ? normal : active).pixmap(images.imageSize(), QIcon::Disabled)
                    : look,
                QIcon::Normal);
            icon.addPixmap(images.iconAt(active >= 0 ? active : normal).pixmap(images.imageSize()), QIcon::Selected);
            return icon;
        }
        case Qt::BackgroundRole:
            // The drop target is tested before the cut state here and for the text colour, so a
            // cut node under the drag gets the highlight's text colour on the highlight's
            // background.
            if (node == tree_->dropHighlight())
                return QApplication::palette().brush(QPalette::Active, QPalette::Highlight);
            return QVariant();
        case Qt::ForegroundRole:
            if (node == tree_->dropHighlight())
                return QApplication::palette().brush(QPalette::Active, QPalette::HighlightedText);
            if (node->cutState()) return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
            return QVariant();
        default: return QVariant();
    }
}

Qt::ItemFlags BrowsTreeModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the area outside the rows, where a drop is still accepted.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace pim
