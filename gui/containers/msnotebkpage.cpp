/*
 * Runs one page of a notebook: its links to notebook and dialog, its tab and the placing of its
 * first child. listedBy_ is the notebook the page was added to, while noteBook_ and noteBkDialog_
 * can be linked and unlinked without leaving it. The constructor adds the page at once, but the
 * tab appears only in setUp. Notebook and dialog may point back at the page as their current one,
 * so leave clears those pointers before the page is destroyed.
 */
#include "gui/containers/msnotebkpage.h"

#include "gui/containers/msnotebook.h"
#include "gui/dialogs/msnotebkdialog.h"
#include "gui/dialogs/msntbkindialog.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msdlgelement.h"

#include <QPalette>

namespace pim {

MsNoteBkPage::MsNoteBkPage(MsNoteBook *noteBook, MsNoteBkDialog *dialog)
    : QWidget(noteBook), listedBy_(noteBook), noteBook_(noteBook), noteBkDialog_(dialog)
{
    setWindow(this);
    noteBook->addPage(this);
    // Read after addPage so that the page itself is counted: a count of three gives index 2.
    tabIndex_ = noteBook->pages().count() - 1;
    hide();
}

MsNoteBkPage::MsNoteBkPage(MsNoteBkDialog *dialog) : MsNoteBkPage(dialog->noteBook(), dialog) {}

MsNoteBkPage::~MsNoteBkPage()
{
    leave();
}

// The links are nulled as they are dropped, so a second call, such as the destructor's after an
// earlier leave, only hides the page again.
void MsNoteBkPage::leave()
{
    hide();
    if (listedBy_) listedBy_->removePage(this);
    listedBy_ = nullptr;
    if (noteBook_ && noteBook_->currentPage() == this) noteBook_->linkCurrentPage(nullptr);
    noteBook_ = nullptr;
    if (noteBkDialog_ && noteBkDialog_->currentPage() == this) noteBkDialog_->setCurrentPageLink(nullptr);
    noteBkDialog_ = nullptr;
}

void *MsNoteBkPage::castTo(const std::type_info &type)
{
    return castToSelfOr<MsNoteBkPage, MsGuiParent>(this, type);
}

void MsNoteBkPage::setLabel(const String &label)
{
    label_ = label;
    // Before set-up there is no tab to rename; setUp passes the label to insertTab.
    if (setUp_ && listedBy_) listedBy_->setTabText(tabIndex_, label_);
}

void MsNoteBkPage::raisePage()
{
    show();
    raised();
}

void MsNoteBkPage::lowerPage()
{
    hide();
    lowered();
}

// The old notebook is cleared first: in the other order, linking to the same notebook again would
// leave it without a current page. The new notebook must not be null.
void MsNoteBkPage::linkNoteBook(MsNoteBook *noteBook)
{
    if (noteBook_) noteBook_->linkCurrentPage(nullptr);
    noteBook->linkCurrentPage(this);
    noteBook_ = noteBook;
}

void MsNoteBkPage::unlinkNoteBook()
{
    if (noteBook_) noteBook_->linkCurrentPage(nullptr);
    noteBook_ = nullptr;
}

MsNoteBkDialog *MsNoteBkPage::noteBkDialog() const
{
    return noteBkDialog_;
}

// Sets the page's side only; linkNoteBkDialog also updates the current page of the old and new
// dialogs.
void MsNoteBkPage::setNoteBkDialog(MsNoteBkDialog *dialog)
{
    noteBkDialog_ = dialog;
}

void MsNoteBkPage::linkNoteBkDialog(MsNoteBkDialog *dialog)
{
    if (noteBkDialog_) noteBkDialog_->setCurrentPageLink(nullptr);
    dialog->setCurrentPageLink(this);
    noteBkDialog_ = dialog;
}

void MsNoteBkPage::unlinkNoteBkDialog()
{
    if (noteBkDialog_) noteBkDialog_->setCurrentPageLink(nullptr);
    noteBkDialog_ = nullptr;
}

// The margins count on both sides, as layoutChildren takes them off again: a child 100 wide with a
// horizontal margin of 3 needs 106.
void MsNoteBkPage::naturalSize(int &width, int &height) const
{
    width = height = 0;
    if (children().isEmpty()) return;
    const MsDlgElement *first = children()[0];
    width = first->naturalWidth() + 2 * first->horMargin();
    height = first->naturalHeight() + 2 * first->verMargin();
}

void MsNoteBkPage::setValue(int value)
{
    if (noteBook_ && noteBook_->parent()) noteBook_->parent()->setValue(value);
}

void MsNoteBkPage::setUp()
{
    if (setUp_ || !listedBy_) return;
    setUp_ = true;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    setAutoFillBackground(true);
    setUpChildren();
    // The index insertTab returns replaces the provisional one, because setLabel finds the tab by
    // it.
    tabIndex_ = listedBy_->insertTab(tabIndex_, label_);
    listedBy_->computeNaturalSize();
    listedBy_->placePages();
    if (listedBy_->currentPage() == this) raisePage();
}

void MsNoteBkPage::setUpIfNoteBookIsSetUp()
{
    if (listedBy_ && listedBy_->isSetUp()) setUp();
}

void MsNoteBkPage::layoutChildren()
{
    if (children().isEmpty()) return;
    MsDlgElement *first = children()[0];
    int horMargin = first->horMargin(), verMargin = first->verMargin();
    if (QWidget *widget = first->window())
        widget->setGeometry(horMargin, verMargin, width() - 2 * horMargin, height() - 2 * verMargin);
}

MsDlgElement *MsNoteBkPage::tabOwner()
{
    return noteBook_;
}

void MsNoteBkPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

}  // namespace pim
