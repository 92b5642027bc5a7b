#pragma once

// A notebook: a tab bar over a page area that shows one page at a time. It lists its pages in
// the order they were made (a page's position is its tab's), sizes itself to hold the largest
// page, and calls pageChanged after the user (or the program) switched pages: the old page is
// lowered, the new one raised, then pageChanged. The tab bar's scroll arrows step through the
// pages as a click on the next tab would, and do nothing at the ends.

#include "foundation/containers/vtlist.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QTabBar;

namespace pim {

class MsNoteBkPage;

class MsNoteBook : public MsWidgetElement<QWidget> {
public:
    MsNoteBook(MsGuiParent *parent, const String &name);
    ~MsNoteBook() override;

    void *castTo(const std::type_info &type) override;

    const VtList<MsNoteBkPage> &pages() const { return pages_; }
    MsNoteBkPage *currentPage() const;
    // Lowers the current page, raises the page, selects its tab, then pageChanged.
    void setCurrentPage(MsNoteBkPage *page);
    // Only the link: nothing is shown, hidden or selected.
    void linkCurrentPage(MsNoteBkPage *page);
    // The user's step through the pages by the arrows: -1 back, 1 on; nothing past the ends.
    void stepPage(int delta);

    virtual void pageChanged() {}

    // Called by the pages.
    void addPage(MsNoteBkPage *page) { pages_.append(page); }
    // A page leaves at once: its tab goes, later tabs move up, and when it was the current
    // page, the page of the tab then shown is raised (no pageChanged).
    void removePage(MsNoteBkPage *page);
    int insertTab(int index, const String &label);
    void setTabText(int index, const String &label);

    void computeNaturalSize();
    // Every page over the page area.
    void placePages();
    MsGuiParent *tabPage() override;
    QTabBar *tabBar() const { return tabBar_; }
    // The page area for the notebook's size (larger false), or the notebook's size for a
    // page area (larger true), from the tab strip's height and the frame around the pages.
    static QRect adjustRect(bool larger, const QRect &rect, int tabHeight, int frame);
    // The frame line and a gap inside it, so a page's content never touches the line.
    static constexpr int frame = 5;

protected:
    // The pages' set-up (each inserts its tab), then the notebook's own.
    void setUpWindow() override;
    void setUpPages();
    // Font, natural size, the first page as current when none is, which is raised.
    void setUpNoteBook();
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tabHeight() const;
    QRect pageArea() const;
    void placeTabBar();
    void userSwitched(int index);
    void takeOverScrollArrows();
    // Selects a tab without it counting as the user's switch.
    void selectTab(int index);

    QTabBar *tabBar_;
    VtList<MsNoteBkPage> pages_;
    QPointer<MsNoteBkPage> currentPage_;
    bool selecting_ = false;
};

}  // namespace pim
