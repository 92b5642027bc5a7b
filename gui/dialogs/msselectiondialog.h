#pragma once

// A template dialog that asks for a choice from a list of texts, or for a text typed freely: a
// message label above a combo box. OK is sensitive while the text is not empty, and after any
// choice from the list (an empty entry too); a dialog shown with an empty text starts with OK
// insensitive. A double click on a choice presses OK. selectionChanged fires on the user's
// choices, textModified on the user's edits; what the program sets fires neither.

#include "gui/dialogs/mslabelleddialog.h"

#include <vector>

namespace pim {

class MsSiCmbBoxInDlg;

class MsSelectionDialog : public MsLabelledDialog {
public:
    MsSelectionDialog(MsMainWindow *owner, const String &name);
    ~MsSelectionDialog() override;

    void *castTo(const std::type_info &type) override;

    // The dialog's font is its combo box's.
    FontSpec font() const override;
    void setFont(const FontSpec &font) override;

    virtual void selectionChanged() {}
    virtual void textModified() {}

    String text() const;
    void setText(const String &text);
    std::vector<String> entrySet() const;
    void setEntrySet(const std::vector<String> &entries);
    int rowCount() const;
    void setRowCount(int rows);
    // OK sensitive when the text is not empty or when forced (a choice was made).
    void updateOkSensitive(bool force);

    MsSiCmbBoxInDlg *comboBox() const { return comboBox_; }
    // The combo box enters and leaves its slot itself.
    void setComboBox(MsSiCmbBoxInDlg *comboBox) { comboBox_ = comboBox; }

protected:
    void setUpWindow() override;

private:
    MsSiCmbBoxInDlg *comboBox_ = nullptr;
};

}  // namespace pim
