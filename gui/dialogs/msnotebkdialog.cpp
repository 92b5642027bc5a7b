#include "gui/dialogs/msnotebkdialog.h"

#include "gui/containers/msnotebkpage.h"
#include "gui/dialogs/msdialapplybutton.h"
#include "gui/dialogs/msntbkindialog.h"
#include "gui/layout/msdlgrow.h"

namespace pim {

MsNoteBkDialog::MsNoteBkDialog(MsMainWindow *owner, const String &name) : MsTemplateDialog(owner, name)
{
    new MsNtBkInDialog(this);
    // After OK and before the set-up adds Cancel and Help.
    new MsDialApplyButton(buttonRow(), "Apply", this);
}

MsNoteBkDialog::~MsNoteBkDialog()
{
    unlinkCurrentPage();
    // Pages inside the dialog go with its widgets, after this part of the dialog is gone; pages
    // elsewhere lose their link with the dialog's QObject.
    for (QWidget *widget : findChildren<QWidget *>())
        if (auto *page = dynamic_cast<MsNoteBkPage *>(widget); page && page->noteBkDialog() == this)
            page->setNoteBkDialog(nullptr);
    if (noteBook_) noteBook_->forgetDialog();
    noteBook_ = nullptr;
}

void *MsNoteBkDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsNoteBkDialog, MsTemplateDialog>(this, type);
}

MsDlgElement *MsNoteBkDialog::workElement() const
{
    return noteBook_;
}

MsNoteBkPage *MsNoteBkDialog::currentPage() const
{
    return currentPage_;
}

void MsNoteBkDialog::linkCurrentPage(MsNoteBkPage *page)
{
    if (currentPage_) currentPage_->setNoteBkDialog(nullptr);
    page->setNoteBkDialog(this);
    currentPage_ = page;
}

void MsNoteBkDialog::setCurrentPageLink(MsNoteBkPage *page)
{
    currentPage_ = page;
}

void MsNoteBkDialog::unlinkCurrentPage()
{
    if (currentPage_) currentPage_->setNoteBkDialog(nullptr);
    currentPage_ = nullptr;
}

}  // namespace pim
