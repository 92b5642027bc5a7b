#pragma once

// A scrollable list of texts with one of four selection policies: selection by text or by
// position, an entry scrolled into view or to the top, and the selection copied to the
// clipboard. The user's selections fire selectionChanged and a double click activated; what the
// program selects fires neither. Its natural height follows its row count, and it grows and
// shrinks only in height.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QListWidget>

#include <vector>

namespace pim {

struct TextMetrics;

class MsTextList : public MsWidgetElement<QListWidget> {
public:
    enum Policy { Single = 0, Multiple = 1, Extended = 2, Browse = 3 };

    MsTextList(MsGuiParent *parent, const String &name);
    ~MsTextList() override;

    void *castTo(const std::type_info &type) override;

    // Browse reads back as Single: the two select alike.
    int selectionPolicy() const;
    // Takes effect at once; a single-selection list keeps the first selected entry only.
    void setSelectionPolicy(int policy);
    std::vector<String> entrySet() const;
    void setEntrySet(const std::vector<String> &entries);
    // In index order.
    std::vector<String> selectedSet() const;
    // Single selection: the first entry beginning with the first text (any case), nothing for
    // an empty list. Otherwise every entry equal to one of the texts, searched on from the
    // last one found.
    void setSelectedSet(const std::vector<String> &texts);
    std::vector<int> selectedIndexSet() const;
    void setSelectedIndexSet(const std::vector<int> &indexes);
    // The rows in effect; a new count takes effect at the next size computation.
    int rowCount() const { return shownRows_; }
    void setRowCount(int rows);
    // Scrolls as little as needed to show the entry.
    void makeIndexVisible(int index);
    void makeVisible(const String &text);
    void setTopIndex(int index);
    void setTop(const String &text);
    int topIndex() const;
    // The selected texts to the clipboard, one a line: 0 when they are there, -1 when nothing
    // is selected.
    int copyToClipboard();
    void setFont(const FontSpec &font) override;

    virtual void activated() {}
    virtual void selectionChanged() {}

    // The top that shows the entry with rows rows in effect; -1 when no scrolling is needed.
    static int topToShow(int index, int top, int rows);
    static void naturalSizeFor(int rows, int widestEntry, const TextMetrics &metrics, int scrollBar, int &width,
                               int &height);
    // The entries of a multiple selection, found as setSelectedSet finds them.
    static std::vector<int> matchesInTurn(const QStringList &entries, const QStringList &texts);

protected:
    // The view's own selection hook, beside the event of the same name.
    using QListWidget::selectionChanged;
    void setUpWindow() override;

private:
    class ProgramChange;

    bool singleSelection() const { return selectionMode() == QAbstractItemView::SingleSelection; }
    int findPrefix(const String &text) const;
    QStringList entryTexts() const;
    void selectOnly(const std::vector<int> &indexes);
    void computeSize();
    void applyPendingTop();

    int shownRows_ = 8;
    int wantedRows_ = 8;
    int pendingVisibleIndex_ = -1;
    int pendingTopIndex_ = -1;
    String pendingVisibleText_;
    String pendingTopText_;
    int programChanges_ = 0;
};

}  // namespace pim
