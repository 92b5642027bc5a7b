#pragma once

// The combo box of a selection dialog: it knows its dialog, holds the dialog's slot for it while
// it lives, and turns its events into the dialog's reactions. A choice from the list is the
// dialog's selectionChanged and makes OK sensitive even for an empty entry; typing updates OK
// from the text and is the dialog's textModified; a double click on a choice presses OK (a modal
// dialog is hidden first). A choice does not count as typing here.

#include "gui/controls/mscombobox.h"

namespace pim {

class MsSelectionDialog;

class MsSiCmbBoxInDlg : public MsComboBox {
public:
    MsSiCmbBoxInDlg(MsGuiParent *parent, const String &name, MsSelectionDialog *dialog);
    ~MsSiCmbBoxInDlg() override;

    void *castTo(const std::type_info &type) override;

    void selectionChanged() override;
    void doubleClicked() override;
    void textModified() override;

    // The dialog is going first.
    void forgetDialog() { dialog_ = nullptr; }

private:
    MsSelectionDialog *dialog_;
};

}  // namespace pim
