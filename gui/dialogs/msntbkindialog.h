#pragma once

// The notebook a notebook dialog builds as its work element: its page switches reach the
// dialog's pageChanged. The pages are the dialog's, made after the notebook, so at the first
// popUp the notebook raises its first page before that page is set up, and the page raises
// itself again from its own set-up.

#include "gui/containers/msnotebook.h"

namespace pim {

class MsNoteBkDialog;

class MsNtBkInDialog : public MsNoteBook {
public:
    // Named after the dialog with "InDialog" appended.
    explicit MsNtBkInDialog(MsNoteBkDialog *dialog);
    ~MsNtBkInDialog() override;

    void *castTo(const std::type_info &type) override;

    MsNoteBkDialog *dialog() const { return dialog_; }
    void forgetDialog() { dialog_ = nullptr; }

    void pageChanged() override;

protected:
    void setUpWindow() override;

private:
    MsNoteBkDialog *dialog_;
};

}  // namespace pim
