#pragma once

// A template dialog that asks for a choice from a list of texts, or for a text typed freely: a
// message label above a combo box. OK is sensitive while the text is not empty, and after any
// choice from the list (an empty entry too); a dialog shown with an empty text starts with OK
// insensitive. A double click on a choice presses OK. selectionChanged fires on the user's
// choices, textModified on the user's edits; what the program sets fires neither.

#include "gui/controls/mslabel.h"
#include "gui/dialogs/mstemplatedialog.h"

#include <vector>

namespace pim {

class MsDlgColumn;
class MsSiCmbBoxInDlg;

class MsSelectionDialog : public MsTemplateDialog {
public:
    MsSelectionDialog(MsMainWindow *owner, const String &name);
    ~MsSelectionDialog() override;

    const std::type_info &typeInfo() const override;
    void *castTo(const std::type_info &type) override;

    MsDlgElement *workElement() const override;
    // The dialog's font is its combo box's.
    FontSpec font() const override;
    void setFont(const FontSpec &font) override;

    virtual void selectionChanged() {}
    virtual void textModified() {}

    // The label's text without its first "&"; a new text keeps the label's mnemonic letter.
    String message() const;
    void setMessage(const String &message);
    String text() const;
    void setText(const String &text);
    std::vector<String> entrySet() const;
    void setEntrySet(const std::vector<String> &entries);
    int rowCount() const;
    void setRowCount(int rows);
    // OK sensitive when the text is not empty or when forced (a choice was made).
    void updateOkSensitive(bool force);

    MsLabel *label() const { return label_; }
    MsSiCmbBoxInDlg *comboBox() const { return comboBox_; }
    // The combo box enters and leaves its slot itself.
    void setComboBox(MsSiCmbBoxInDlg *comboBox) { comboBox_ = comboBox; }

protected:
    void setUpWindow() override;

private:
    MsDlgColumn *column_;
    // A plain label: the pointer clears itself when the label goes.
    QPointer<MsLabel> label_;
    MsSiCmbBoxInDlg *comboBox_ = nullptr;
};

}  // namespace pim
