/*
 * Joins a line edit and a list into one control that keeps the two in step. User actions arrive as
 * Qt signals and leave through notify, which also records whether the last one was an edit; text()
 * relies on that to choose between field and list. Changes made by the program raise
 * programChanges_ around each list operation, so the list's signal is ignored. Size and top row
 * are only stored until set-up.
 */
#include "gui/controls/mscombobox.h"

#include "gui/controls/linehighdelegate.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace pim {

MsComboBox::MsComboBox(MsGuiParent *parent, const String &name)
    : MsWidgetElement(parent, name), field_(new QLineEdit(this)), list_(new QListWidget(this))
{
    field_->setMaxLength(textLimit);
    list_->setItemDelegate(new LineHighDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The list never takes the focus, so typing keeps going to the field after a click on an
    // entry.
    list_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(field_);
    setFocusPolicy(Qt::StrongFocus);
    handleTabKeys(field_);
    connect(field_, &QLineEdit::textEdited, this, [this] { notify(EditChange); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (!programChanges_) userSelected();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { notify(DoubleClick); });
    hide();
}

MsComboBox::~MsComboBox() = default;

void *MsComboBox::castTo(const std::type_info &type)
{
    return castToSelfOr<MsComboBox, MsDlgElement>(this, type);
}

QStringList MsComboBox::entryTexts() const
{
    QStringList texts;
    for (int row = 0; row < list_->count(); ++row) texts.append(list_->item(row)->text());
    return texts;
}

std::vector<String> MsComboBox::entrySet() const
{
    return fromQStringList(entryTexts());
}

void MsComboBox::setEntrySet(const std::vector<String> &entries)
{
    // Clearing the list can change its current row, which would otherwise count as a choice by the
    // user. The field needs no such guard: textEdited is not raised by clear or setText.
    ++programChanges_;
    list_->clear();
    list_->addItems(toQStringList(entries));
    field_->clear();
    --programChanges_;
}

String MsComboBox::selected() const
{
    QListWidgetItem *entry = list_->currentItem();
    return entry && entry->isSelected() ? fromQString(entry->text()) : String();
}

String MsComboBox::text() const
{
    String chosen = selected();
    // The field cuts texts at textLimit, so a chosen entry is read from the list, where it is
    // whole.
    return edited() || chosen.isEmpty() ? fromQString(field_->text()) : chosen;
}

int MsComboBox::findPrefix(const String &text) const
{
    return indexOfPrefix(entryTexts(), toQString(text));
}

void MsComboBox::select(int index)
{
    ++programChanges_;
    list_->setCurrentRow(index);
    if (QListWidgetItem *entry = list_->item(index)) {
        field_->setText(entry->text());
        list_->scrollToItem(entry);
    }
    --programChanges_;
}

void MsComboBox::setText(const String &text)
{
    // A leftover edit mark would make text() read the field instead of the entry selected below.
    clearEdited();
    int index = findPrefix(text);
    if (index >= 0) {
        select(index);
        return;
    }
    ++programChanges_;
    // Without this the old entry would stay selected and text() would return it instead of the new
    // text.
    list_->setCurrentRow(-1);
    --programChanges_;
    field_->setText(toQString(text));
    field_->selectAll();
}

void MsComboBox::userSelected()
{
    // The field is filled before the notification, so an override of selectionChanged finds both
    // parts up to date.
    if (QListWidgetItem *entry = list_->currentItem()) field_->setText(entry->text());
    notify(SelectionChange);
}

void MsComboBox::setTopIndex(int index)
{
    topIndex_ = index;
    topText_ = String();
    if (isSetUp()) applyTop();
}

void MsComboBox::setTop(const String &text)
{
    topText_ = text;
    topIndex_ = -1;
    if (isSetUp()) applyTop();
}

void MsComboBox::applyTop()
{
    // A stored text wins over the index, and each setter resets the other's value. The text is
    // looked up only now, so it finds entries set after setTop. The list scrolls per item, so a
    // scroll bar value is a row number.
    int top = topText_.isEmpty() ? topIndex_ : findPrefix(topText_);
    if (top >= 0) list_->verticalScrollBar()->setValue(top);
}

void MsComboBox::setRowCount(int rows)
{
    listRows_ = rows;
    if (isSetUp()) computeNaturalSize();
}

void MsComboBox::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeNaturalSize();
}

void MsComboBox::naturalSizeFor(int rows, int widestEntry, const TextMetrics &metrics, int scrollBar, int &width,
                                int &height)
{
    width = widestEntry + scrollBar + 10;
    // One row is added for the field: 8 rows in a font 16 high give 9 * 16 + 5 = 149. The sum is
    // made in 64 bits, as the row count has no upper limit.
    height = clampedPixels((rows + 1LL) * metrics.height + 5);
}

void MsComboBox::computeNaturalSize()
{
    int width = 0, height = 0;
    naturalSizeFor(listRows_, TextMetrics::widestText(fontHandle(), entryTexts()), TextMetrics::of(fontHandle()),
                   GuiMetrics::scrollBarExtent(), width, height);
    setSize(width, height);
}

void MsComboBox::placeParts()
{
    // The field one line and its frame high, the list below it in the rest.
    int fieldHeight = std::min(height(), TextMetrics::of(fontHandle()).height + 8);
    field_->setGeometry(0, 0, width(), fieldHeight);
    list_->setGeometry(0, fieldHeight, width(), std::max(0, height() - fieldHeight));
}

void MsComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void MsComboBox::setUpWindow()
{
    computeNaturalSize();
    MsDlgElement::setUpWindow();
    placeParts();
    // Scrolling needs the size the parent's layout gives, which comes after every child's
    // set-up.
    QTimer::singleShot(0, this, [this] { applyTop(); });
}

}  // namespace pim
