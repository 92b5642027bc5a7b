/*
 * Keeps a tab bar, a list of pages and the current page in step. Switches come from the tab bar's
 * currentChanged signal through userSwitched, from the scroll arrows through stepPage, and from
 * the program through setCurrentPage. Tab changes made by the code itself run with selecting_ set,
 * so the signal they raise is not taken for the user's. Pages and tabs are matched by position.
 * Set-up lets the pages insert their tabs first, then sizes the notebook around them and raises
 * the current page; later resizes place the bar and the pages again.
 */
#include "gui/containers/msnotebook.h"

#include "gui/containers/msnotebkpage.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/qtstring.h"
#include "gui/kernel/tabsearch.h"
#include "gui/layout/textmetrics.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>

namespace pim {

MsNoteBook::MsNoteBook(MsGuiParent *parent, const String &name)
    : MsWidgetElement(parent, name), tabBar_(new QTabBar(this))
{
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(tabBar_);
    tabBar_->installEventFilter(this);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) { userSwitched(index); });
    // QTabBar makes its arrow buttons in its own constructor, so they can be found here before
    // there are any tabs.
    takeOverScrollArrows();
    hide();
}

MsNoteBook::~MsNoteBook()
{
    // The pages are the notebook widget's children and go with it; none may reach back.
    for (MsNoteBkPage *page : pages_) {
        page->clearListedBy();
        if (page->noteBook() == this) page->unlinkNoteBook();
    }
    // The current page need not be in pages_, because linkCurrentPage accepts a page without
    // checking the list, so the loop above may have missed it.
    if (currentPage_ && currentPage_->noteBook() == this) currentPage_->unlinkNoteBook();
}

void *MsNoteBook::castTo(const std::type_info &type)
{
    return castToSelfOr<MsNoteBook, MsDlgElement>(this, type);
}

MsNoteBkPage *MsNoteBook::currentPage() const
{
    return currentPage_;
}

void MsNoteBook::linkCurrentPage(MsNoteBkPage *page)
{
    currentPage_ = page;
}

void MsNoteBook::takeOverScrollArrows()
{
    // The tab bar's own arrows would only scroll the tabs.
    for (QToolButton *arrow : tabBar_->findChildren<QToolButton *>()) {
        int delta = arrow->arrowType() == Qt::LeftArrow ? -1 : 1;
        // Cuts the arrow's connections to the tab bar, so a click steps the page and no longer
        // scrolls as well.
        disconnect(arrow, nullptr, tabBar_, nullptr);
        connect(arrow, &QToolButton::clicked, this, [this, delta] { stepPage(delta); });
    }
}

// The two directions undo each other. With a frame of 5 and a tab height of 20, a page area of 200
// x 100 becomes 210 x 130: the frame on all four sides, the tabs on top.
QRect MsNoteBook::adjustRect(bool larger, const QRect &rect, int tabHeight, int frame)
{
    if (larger) return rect.adjusted(-frame, -frame - tabHeight, frame, frame);
    return rect.adjusted(frame, frame + tabHeight, -frame, -frame);
}

// Without tabs the height is estimated from the font, so a notebook that has no tab yet can be
// measured too; a font height of 16 gives 26.
int MsNoteBook::tabHeight() const
{
    if (tabBar_->count() > 0) return tabBar_->sizeHint().height();
    return TextMetrics::of(fontHandle()).height + 10;
}

QRect MsNoteBook::pageArea() const
{
    return adjustRect(false, QRect(0, 0, width(), height()), tabHeight(), frame);
}

// Width and height are maximised apart, so they may come from different pages: 100 x 40 and 60 x
// 90 give a page area of 100 x 90.
void MsNoteBook::computeNaturalSize()
{
    int width = 0, height = 0;
    for (MsNoteBkPage *page : pages_) {
        int pageWidth = 0, pageHeight = 0;
        page->naturalSize(pageWidth, pageHeight);
        if (pageWidth > width) width = pageWidth;
        if (pageHeight > height) height = pageHeight;
    }
    QRect whole = adjustRect(true, QRect(0, 0, width, height), tabHeight(), frame);
    setSize(whole.width(), whole.height());
}

// A current page without children counts as no page, so Tab has nothing to enter there.
MsGuiParent *MsNoteBook::tabPage()
{
    return currentPage_ && !currentPage_->children().isEmpty() ? currentPage_.data() : nullptr;
}

void MsNoteBook::selectTab(int index)
{
    selecting_ = true;
    tabBar_->setCurrentIndex(index);
    selecting_ = false;
}

int MsNoteBook::insertTab(int index, const String &label)
{
    // The first tab put into an empty bar becomes current and raises currentChanged, which
    // userSwitched must ignore.
    selecting_ = true;
    int position = tabBar_->insertTab(index, toQString(label));
    selecting_ = false;
    // An insertion can change which tab is selected, so the current page's own tab is selected
    // again.
    if (currentPage_) selectTab(currentPage_->tabIndex());
    placeTabBar();
    return position;
}

void MsNoteBook::setTabText(int index, const String &label)
{
    if (index < 0 || index >= tabBar_->count()) return;
    tabBar_->setTabText(index, toQString(label));
    placeTabBar();
}

// Does nothing for a page that is not listed, so a second call is harmless. A page that is set up
// also owns a tab, which goes with it; one that is not set up leaves the tab bar alone.
void MsNoteBook::removePage(MsNoteBkPage *page)
{
    int index = 0;
    while (index < pages_.count() && pages_[index] != page) ++index;
    if (index == pages_.count()) return;
    pages_.removeAt(index);
    int tab = page->tabIndex();
    if (page->isSetUp() && tab >= 0 && tab < tabBar_->count()) {
        selecting_ = true;
        tabBar_->removeTab(tab);
        selecting_ = false;
        // Closes the gap in the numbering: with tabs 0 to 3 and tab 1 removed, the pages at 2 and
        // 3 become 1 and 2.
        for (MsNoteBkPage *later : pages_)
            if (later->tabIndex() > tab) later->setTabIndex(later->tabIndex() - 1);
    } else {
        // No tab went, so pages that already have one keep their index and just the waiting ones
        // move up.
        for (MsNoteBkPage *later : pages_)
            if (!later->isSetUp() && later->tabIndex() > tab) later->setTabIndex(later->tabIndex() - 1);
    }
    if (currentPage_ != page) return;
    currentPage_ = nullptr;
    // The tab bar has already chosen a neighbour, but selecting_ kept userSwitched from acting on
    // it, so its page is made current and raised here.
    int shown = tabBar_->currentIndex();
    if (shown >= 0 && shown < pages_.count()) {
        currentPage_ = pages_[shown];
        currentPage_->raisePage();
    }
}

// The page must not be null. Its tab is selected through selectTab, otherwise userSwitched would
// lower and raise a second time.
void MsNoteBook::setCurrentPage(MsNoteBkPage *page)
{
    if (currentPage_) currentPage_->lowerPage();
    currentPage_ = page;
    page->raisePage();
    selectTab(page->tabIndex());
    pageChanged();
}

void MsNoteBook::userSwitched(int index)
{
    // The index is -1 when the bar has no current tab, and it can be past the list when there are
    // more tabs than pages.
    if (selecting_ || index < 0 || index >= pages_.count()) return;
    if (currentPage_) currentPage_->lowerPage();
    currentPage_ = pages_[index];
    currentPage_->raisePage();
    pageChanged();
}

// The starting point is the selected tab, not currentPage_. With three tabs and tab 2 selected, a
// delta of 1 gives 3 and nothing happens.
void MsNoteBook::stepPage(int delta)
{
    int old = tabBar_->currentIndex();
    int next = old + delta;
    if (next < 0 || next >= tabBar_->count() || next >= pages_.count()) return;
    selectTab(next);
    if (old >= 0 && old < pages_.count()) pages_[old]->lowerPage();
    pages_[next]->raisePage();
    currentPage_ = pages_[next];
    pageChanged();
}

// The bar is never wider than the notebook; when its tabs want more room, QTabBar shows its scroll
// arrows.
void MsNoteBook::placeTabBar()
{
    int wanted = tabBar_->sizeHint().width();
    tabBar_->setGeometry(0, 0, wanted < width() ? wanted : width(), tabHeight());
}

void MsNoteBook::setUpWindow()
{
    setUpPages();
    setUpNoteBook();
}

void MsNoteBook::setUpPages()
{
    for (MsNoteBkPage *page : pages_) page->setUp();
}

void MsNoteBook::setUpNoteBook()
{
    // The font comes first, because the tab height that enters the natural size depends on it.
    tabBar_->setFont(fontHandle());
    computeNaturalSize();
    // A current page linked before set-up is kept.
    if (!pages_.isEmpty() && !currentPage_) currentPage_ = pages_[0];
    MsDlgElement::setUpWindow();
    if (currentPage_) {
        selectTab(currentPage_->tabIndex());
        currentPage_->raisePage();
        tabBar_->setFocus();
    }
}

void MsNoteBook::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTabBar();
    placePages();
}

void MsNoteBook::placePages()
{
    QRect area = pageArea();
    for (MsNoteBkPage *page : pages_) page->setGeometry(area);
}

void MsNoteBook::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = QRect(0, tabHeight(), width(), height() - tabHeight());
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = tabBar_->size();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

// Takes Tab and Backtab away from the tab bar and leaves it all other keys, such as the arrows
// that change tabs. Backtab looks backwards from the notebook in its parent; Tab enters the
// current page at its first stop.
bool MsNoteBook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tabBar_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    MsDlgElement *next = nullptr;
    if (key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)) {
        if (MsGuiParent *owner = parent()) next = TabSearch::nextTabStop(owner, this, true);
    } else if (MsGuiParent *page = tabPage()) {
        next = TabSearch::nextTabStop(page, nullptr, false);
    }
    if (next && next->window()) next->window()->setFocus(Qt::TabFocusReason);
    // The key is consumed even when no stop was found, so the focus then stays on the tabs.
    return true;
}

}  // namespace pim
