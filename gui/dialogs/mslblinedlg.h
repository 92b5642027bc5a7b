#pragma once

// The message label of an entry or login dialog: a label that knows its dialog and leaves the
// dialog's slot for it when it goes, so the dialog never reaches a destroyed label.

#include "gui/controls/mslabel.h"

namespace pim {

class MsEntryDialog;

class MsLblInEDlg : public MsLabel {
public:
    MsLblInEDlg(MsGuiParent *parent, const String &name, MsEntryDialog *dialog);
    ~MsLblInEDlg() override;

    void *castTo(const std::type_info &type) override;

    // The dialog is going first.
    void forgetDialog() { dialog_ = nullptr; }

private:
    MsEntryDialog *dialog_;
};

}  // namespace pim
