/*
 * Keeps a list of texts with its selection, scroll position and natural size. Selection by text is
 * first turned into row numbers, and setting it by text or by position ends in selectOnly, which
 * replaces the old selection. A counter shared with the Qt signal handler tells the program's
 * changes from the user's. Scroll requests made before set-up are stored, and set-up has them
 * carried out by a zero-delay timer.
 */
#include "gui/controls/mstextlist.h"

#include "gui/controls/linehighdelegate.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace pim {

namespace {

// Indexed by Policy, so the order must follow the enum; the last entry gives Browse the mode of
// Single.
const QAbstractItemView::SelectionMode modes[] = {QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
                                                  QAbstractItemView::ExtendedSelection,
                                                  QAbstractItemView::SingleSelection};

}  // namespace

// Raises the list's counter for its own lifetime, which silences the itemSelectionChanged handler.
// It is a count and not a flag because guards nest: setSelectionPolicy holds one while selectOnly
// makes another.
class MsTextList::ProgramChange {
public:
    explicit ProgramChange(MsTextList &list) : list_(list) { ++list_.programChanges_; }
    ~ProgramChange() { --list_.programChanges_; }

private:
    MsTextList &list_;
};

MsTextList::MsTextList(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setItemDelegate(new LineHighDelegate(this));
    setUniformItemSizes(true);
    // Per-item scrolling makes the scroll bar's value a row number, which topIndex and setTopIndex
    // rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setStretchFactors(0, 10, 0, 10);
    handleTabKeys(this);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!programChanges_) selectionChanged();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { activated(); });
    hide();
}

MsTextList::~MsTextList() = default;

void *MsTextList::castTo(const std::type_info &type)
{
    return castToSelfOr<MsTextList, MsDlgElement>(this, type);
}

int MsTextList::selectionPolicy() const
{
    switch (selectionMode()) {
        case QAbstractItemView::MultiSelection: return Multiple;
        case QAbstractItemView::ExtendedSelection: return Extended;
        default: return Single;
    }
}

void MsTextList::setSelectionPolicy(int policy)
{
    if (policy < Single || policy > Browse) return;
    ProgramChange change(*this);
    setSelectionMode(modes[policy]);
    if (singleSelection()) {
        std::vector<int> selected = selectedIndexSet();
        // The set is in row order, so front is the topmost selected entry.
        if (selected.size() > 1) selectOnly({selected.front()});
    }
}

QStringList MsTextList::entryTexts() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row) texts.append(item(row)->text());
    return texts;
}

std::vector<String> MsTextList::entrySet() const
{
    return fromQStringList(entryTexts());
}

void MsTextList::setEntrySet(const std::vector<String> &entries)
{
    ProgramChange change(*this);
    clear();
    addItems(toQStringList(entries));
}

std::vector<String> MsTextList::selectedSet() const
{
    std::vector<String> texts;
    for (int row : selectedIndexSet()) texts.push_back(fromQString(item(row)->text()));
    return texts;
}

int MsTextList::findPrefix(const String &text) const
{
    return indexOfPrefix(entryTexts(), toQString(text));
}

// Each search starts just after the last match and wraps round, so repeated texts pick successive
// duplicates: entries a, b, a with texts a, a give rows 0 and 2. A text without a match adds
// nothing and sends the next search back to row 0. With no entries the inner loop never runs, so
// the remainder by size is not taken with 0.
std::vector<int> MsTextList::matchesInTurn(const QStringList &entries, const QStringList &texts)
{
    std::vector<int> found;
    int size = int(entries.size());
    int next = 0;
    for (const QString &text : texts) {
        int match = -1;
        for (int step = 0; step < size && match < 0; ++step) {
            int row = (next + step) % size;
            if (entries[row] == text) match = row;
        }
        if (match >= 0) found.push_back(match);
        next = match >= 0 ? match + 1 : 0;
    }
    return found;
}

void MsTextList::selectOnly(const std::vector<int> &indexes)
{
    ProgramChange change(*this);
    clearSelection();
    for (int row : indexes)
        if (QListWidgetItem *entry = item(row)) entry->setSelected(true);
    // NoUpdate moves the current row without touching the selection just made. Positions without
    // an item are skipped here as in the loop.
    if (!indexes.empty() && item(indexes.front())) setCurrentRow(indexes.front(), QItemSelectionModel::NoUpdate);
}

void MsTextList::setSelectedSet(const std::vector<String> &texts)
{
    if (!singleSelection()) {
        selectOnly(matchesInTurn(entryTexts(), toQStringList(texts)));
        return;
    }
    if (texts.empty()) {
        selectOnly({});
        return;
    }
    // Like a single-selection list box, a text no entry begins with leaves the selection.
    int row = findPrefix(texts.front());
    if (row >= 0) selectOnly({row});
}

std::vector<int> MsTextList::selectedIndexSet() const
{
    std::vector<int> rows;
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) rows.push_back(row);
    return rows;
}

void MsTextList::setSelectedIndexSet(const std::vector<int> &indexes)
{
    if (singleSelection() && indexes.size() > 1)
        selectOnly({indexes.front()});
    else
        selectOnly(indexes);
}

// Before set-up the new count shows in rowCount at once; afterwards it waits in wantedRows_ until
// computeSize, which setFont also runs.
void MsTextList::setRowCount(int rows)
{
    wantedRows_ = rows;
    if (!isSetUp()) shownRows_ = rows;
}

int MsTextList::topToShow(int index, int top, int rows)
{
    if (index < top) return index;
    if (index > top + rows + 1) return index - rows - 1;
    return -1;
}

int MsTextList::topIndex() const
{
    return verticalScrollBar()->value();
}

void MsTextList::setTopIndex(int index)
{
    if (!isSetUp()) {
        pendingTopIndex_ = index;
        return;
    }
    // A negative index is ignored, which lets setTop pass on the -1 of a text that was not found.
    if (index >= 0) verticalScrollBar()->setValue(index);
}

void MsTextList::setTop(const String &text)
{
    if (!isSetUp()) {
        pendingTopText_ = text;
        return;
    }
    setTopIndex(findPrefix(text));
}

void MsTextList::makeIndexVisible(int index)
{
    if (!isSetUp()) {
        pendingVisibleIndex_ = index;
        return;
    }
    int top = topToShow(index, topIndex(), shownRows_);
    if (top >= 0) setTopIndex(top);
}

void MsTextList::makeVisible(const String &text)
{
    if (!isSetUp()) {
        pendingVisibleText_ = text;
        return;
    }
    int row = findPrefix(text);
    if (row >= 0) makeIndexVisible(row);
}

int MsTextList::copyToClipboard()
{
    QStringList texts;
    for (int row : selectedIndexSet()) texts.append(item(row)->text());
    // The clipboard's own text convention: lines ended by CR LF, none after the last.
    QString joined = texts.join(QLatin1String("\r\n"));
    if (joined.isEmpty()) return -1;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(joined);
    // Reading the text back is what tells success: setText itself reports no failure.
    return clipboard->text() == joined ? 0 : -1;
}

void MsTextList::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeSize();
}

// The width has a floor of five average characters: with an average of 7, a widest entry of 20 and
// a scroll bar of 16 it is 35 + 16 + 10 = 61. The height allows one row more than asked, so 8 rows
// of 16 pixels give 144. The 1LL keeps the product from overflowing int before it is clamped.
void MsTextList::naturalSizeFor(int rows, int widestEntry, const TextMetrics &metrics, int scrollBar, int &width,
                                int &height)
{
    width = std::max(5 * metrics.aveCharWidth, widestEntry) + scrollBar + 10;
    height = clampedPixels((rows + 1LL) * metrics.height);
}

void MsTextList::computeSize()
{
    shownRows_ = wantedRows_;
    int width = 0, height = 0;
    naturalSizeFor(shownRows_, TextMetrics::widestText(fontHandle(), entryTexts()), TextMetrics::of(fontHandle()),
                   GuiMetrics::scrollBarExtent(), width, height);
    setSize(width, height);
}

// Must run after set-up, or the setters would only store the requests again. The top requests come
// last, so they win over the visible ones, and a text wins over an index of the same kind.
void MsTextList::applyPendingTop()
{
    if (pendingVisibleIndex_ != -1) makeIndexVisible(pendingVisibleIndex_);
    if (!pendingVisibleText_.isEmpty()) makeVisible(pendingVisibleText_);
    if (pendingTopIndex_ != -1) setTopIndex(pendingTopIndex_);
    if (!pendingTopText_.isEmpty()) setTop(pendingTopText_);
    pendingVisibleIndex_ = pendingTopIndex_ = -1;
    pendingVisibleText_ = pendingTopText_ = String();
}

void MsTextList::setUpWindow()
{
    computeSize();
    MsDlgElement::setUpWindow();
    // Scrolling needs the size the parent's layout gives, which comes after every child's
    // set-up.
    QTimer::singleShot(0, this, [this] { applyPendingTop(); });
}

}  // namespace pim
