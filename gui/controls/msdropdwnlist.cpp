/*
 * Keeps texts in a QComboBox and reports the user's choice through notify, which hands the code to
 * dispatch. Selecting by text and placing the top of the dropped list share one prefix search,
 * findPrefix. The natural size depends on the widest entry and the font, so it is computed at
 * set-up and again when the font changes later.
 */
#include "gui/controls/msdropdwnlist.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QAbstractItemView>

#include <algorithm>

namespace pim {

MsDropDwnList::MsDropDwnList(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(listRows_);
    handleTabKeys(this);
    // Qt emits activated for the user's choices but not for setCurrentIndex, so selections by the
    // program stay silent.
    connect(this, &QComboBox::activated, this, [this] { notify(SelectionChange); });
    hide();
}

MsDropDwnList::~MsDropDwnList() = default;

void *MsDropDwnList::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDropDwnList, MsDlgElement>(this, type);
}

QStringList MsDropDwnList::entryTexts() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index) texts.append(itemText(index));
    return texts;
}

std::vector<String> MsDropDwnList::entrySet() const
{
    return fromQStringList(entryTexts());
}

void MsDropDwnList::setEntrySet(const std::vector<String> &entries)
{
    clear();
    addItems(toQStringList(entries));
    // Qt makes the first entry put into an empty combo box current; this takes that back.
    setCurrentIndex(-1);
}

String MsDropDwnList::selected() const
{
    return currentIndex() < 0 ? String() : fromQString(itemText(currentIndex()));
}

int MsDropDwnList::findPrefix(const String &text) const
{
    return indexOfPrefix(entryTexts(), toQString(text));
}

void MsDropDwnList::selectString(const String &text)
{
    int index = findPrefix(text);
    if (index >= 0) setCurrentIndex(index);
}

void MsDropDwnList::setTopIndex(int index)
{
    // Index and text replace each other, so the one set last decides.
    topIndex_ = index;
    topText_ = String();
}

void MsDropDwnList::setTop(const String &text)
{
    topText_ = text;
    topIndex_ = -1;
}

void MsDropDwnList::showPopup()
{
    QComboBox::showPopup();
    // A text is looked up at each opening and so follows changed entries.
    int top = topText_.isEmpty() ? topIndex_ : findPrefix(topText_);
    if (top >= 0 && top < count())
        view()->scrollTo(model()->index(top, modelColumn()), QAbstractItemView::PositionAtTop);
}

void MsDropDwnList::setRowCount(int rows)
{
    listRows_ = rows;
    setMaxVisibleItems(std::max(rows, 1));
}

void MsDropDwnList::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeNaturalSize();
}

void MsDropDwnList::naturalSizeFor(int widestEntry, const TextMetrics &metrics, int scrollBar, int &width, int &height)
{
    // A widest entry of 80 pixels and a scroll bar of 17 give a width of 107.
    width = widestEntry + scrollBar + 10;
    height = 2 * (metrics.height + metrics.externalLeading);
}

void MsDropDwnList::computeNaturalSize()
{
    int width = 0, height = 0;
    naturalSizeFor(TextMetrics::widestText(fontHandle(), entryTexts()), TextMetrics::of(fontHandle()),
                   GuiMetrics::scrollBarExtent(), width, height);
    setSize(width, height);
}

void MsDropDwnList::setUpWindow()
{
    computeNaturalSize();
    MsDlgElement::setUpWindow();
}

}  // namespace pim
