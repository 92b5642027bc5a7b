#pragma once

// The item model of a list browser over its rows and headers: a row for each shown object, a
// column for each header (one column when there is none). Column c shows the text of header
// c's subItem; the icon modes show the label and the large or small icon.

#include <QAbstractTableModel>

#include <vector>

namespace pim {

class MsBrowsObject;
class MsBrowsView;

class BrowsViewModel : public QAbstractTableModel {
public:
    explicit BrowsViewModel(MsBrowsView *view);

    void beginInsert(int row) { beginInsertRows(QModelIndex(), row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int row) { beginRemoveRows(QModelIndex(), row, row); }
    void endRemove() { endRemoveRows(); }
    void beginRebuild() { beginResetModel(); }
    void endRebuild() { endResetModel(); }
    void rowChanged(int row);
    // Around putting the shown rows in a new order: the entry of each old row is its new row.
    void beginReorder();
    void endReorder(const std::vector<int> &newRowOfOld);
    // The mode or the icons changed: every row looks again.
    void lookChanged();

    MsBrowsObject *objectAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVariant icon(const MsBrowsObject *object) const;

    MsBrowsView *view_;
};

}  // namespace pim
