#pragma once

// The list of a list dialog: it knows its dialog, holds the dialog's slot for it while it lives,
// and turns its events into the dialog's reactions. A change of selection updates OK and is the
// dialog's selectionChanged; a double click presses OK (a modal dialog is hidden first).

#include "gui/controls/mstextlist.h"

namespace pim {

class MsListDialog;

class MsTxtLstInDlg : public MsTextList {
public:
    MsTxtLstInDlg(MsGuiParent *parent, const String &name, MsListDialog *dialog);
    ~MsTxtLstInDlg() override;

    void *castTo(const std::type_info &type) override;

    void activated() override;
    void selectionChanged() override;

    // The dialog is going first.
    void forgetDialog() { dialog_ = nullptr; }

private:
    MsListDialog *dialog_;
};

}  // namespace pim
