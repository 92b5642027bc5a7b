#pragma once

// A template dialog whose work element is a column of a message label above one control: the
// text list of a list dialog, the combo box of a selection dialog. The subclass makes its
// control in the column after the label.

#include "gui/controls/mslabel.h"
#include "gui/dialogs/mstemplatedialog.h"

namespace pim {

class MsDlgColumn;

class MsLabelledDialog : public MsTemplateDialog {
public:
    MsLabelledDialog(MsMainWindow *owner, const String &name, const String &columnName);

    void *castTo(const std::type_info &type) override;

    MsDlgElement *workElement() const override;

    // The label's text without its first "&"; a new text keeps the label's mnemonic letter.
    String message() const;
    void setMessage(const String &message);

    MsLabel *label() const { return label_; }

protected:
    MsDlgColumn *column() const { return column_; }

private:
    MsDlgColumn *column_;
    // A plain label: the pointer clears itself when the label goes.
    QPointer<MsLabel> label_;
};

}  // namespace pim
