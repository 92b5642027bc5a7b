#pragma once

// The item model of a browser tree over its nodes: a row for each shown node, under its
// parent's row, in the order of the siblings. The nodes change their lists themselves and tell
// the model around each change, so the view follows without a copy of the tree.

#include "gui/browsers/msbrowsnode.h"

#include <QAbstractItemModel>

namespace pim {

class MsBrowsTree;

class BrowsTreeModel : public QAbstractItemModel {
public:
    explicit BrowsTreeModel(MsBrowsTree *tree);

    // The row of a shown node (an invalid index for null or a node that is not shown).
    QModelIndex indexOf(const MsBrowsNode *node) const;
    static MsBrowsNode *nodeOf(const QModelIndex &index);

    // Around a change of the shown rows under a parent (null: the top level).
    void beginInsert(const MsBrowsNode *parent, int row) { beginInsertRows(indexOf(parent), row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(const MsBrowsNode *parent, int row) { beginRemoveRows(indexOf(parent), row, row); }
    void endRemove() { endRemoveRows(); }
    // The node's text, pictures or look changed.
    void nodeChanged(const MsBrowsNode *node);
    // A node gained or lost its expander: the view lays out again.
    void expandersChanged();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const MsBrowsNode::Rows &rowsUnder(const QModelIndex &parent) const;

    MsBrowsTree *tree_;
};

}  // namespace pim
