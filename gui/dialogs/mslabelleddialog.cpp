/*
 * Builds the work element as a column with the message label first in it, so a control that a
 * subclass adds later lands below. The message calls go through to the label and turn into an
 * empty string or no action once it is gone.
 */
#include "gui/dialogs/mslabelleddialog.h"

#include "gui/layout/msdlgcolumn.h"

namespace pim {

MsLabelledDialog::MsLabelledDialog(MsMainWindow *owner, const String &name, const String &columnName)
    : MsTemplateDialog(owner, name)
{
    column_ = new MsDlgColumn(this, columnName);
    column_->setStretchFactors(10, 10, 10, 10);
    column_->setMargins(workMargin, workMargin);
    label_ = new MsLabel(column_, "label");
}

void *MsLabelledDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsLabelledDialog, MsTemplateDialog>(this, type);
}

MsDlgElement *MsLabelledDialog::workElement() const
{
    return column_;
}

String MsLabelledDialog::message() const
{
    return label_ ? label_->text() : String();
}

void MsLabelledDialog::setMessage(const String &message)
{
    if (label_) label_->setText(message);
}

}  // namespace pim
