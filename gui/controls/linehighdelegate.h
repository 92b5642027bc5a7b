#pragma once

// Draws the rows of a text list one line of the font high, so that a natural height reckoned
// in lines of the font shows the rows it was reckoned for.

#include <QStyledItemDelegate>

namespace pim {

class LineHighDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height());
        return size;
    }
};

}  // namespace pim
