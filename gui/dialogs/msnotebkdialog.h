#pragma once

// A template dialog whose work element is a notebook and whose button row shows OK, Apply,
// Cancel and Help. Apply calls applyNowPressed and leaves the dialog shown, whatever
// autoPopDown says; a page switch in the notebook calls pageChanged after the old page was
// lowered and the new one raised. Its pages are made for the dialog and join its notebook.
// currentPage is a link the scripts set: nothing is shown or selected because of it.

#include "gui/dialogs/mstemplatedialog.h"

#include <QPointer>

namespace pim {

class MsNoteBkPage;
class MsNtBkInDialog;

class MsNoteBkDialog : public MsTemplateDialog {
public:
    MsNoteBkDialog(MsMainWindow *owner, const String &name);
    ~MsNoteBkDialog() override;

    void *castTo(const std::type_info &type) override;

    MsDlgElement *workElement() const override;
    MsNtBkInDialog *noteBook() const { return noteBook_; }
    // The notebook tells the dialog when it is made and when it goes.
    void setNoteBook(MsNtBkInDialog *noteBook) { noteBook_ = noteBook; }

    MsNoteBkPage *currentPage() const;
    // The dialog's end of the pairing with a page's noteBkDialog: the page linked before loses
    // its link.
    void linkCurrentPage(MsNoteBkPage *page);
    void unlinkCurrentPage();
    // Only the field, for the page's end of the pairing.
    void setCurrentPageLink(MsNoteBkPage *page);

    virtual void applyNowPressed() {}
    virtual void pageChanged() {}

private:
    QPointer<MsNoteBkPage> currentPage_;
    MsNtBkInDialog *noteBook_ = nullptr;
};

}  // namespace pim
