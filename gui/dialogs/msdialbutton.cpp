/*
 * Turns presses of a template dialog's OK, Cancel and Help buttons into calls of the dialog's
 * hooks. Button and dialog refer to each other, so each must be told when the other goes: the
 * button's destructor calls forgetButton, and after forgetDialog a press does nothing.
 */
#include "gui/dialogs/msdialbutton.h"

#include "gui/core/guitexts.h"
#include "gui/dialogs/mstemplatedialog.h"

namespace pim {

MsDialButton::MsDialButton(MsGuiParent *row, const String &name, const String &label, MsTemplateDialog *dialog)
    : MsPushButton(row, name), dialog_(dialog)
{
    setLabel(label);
    setStretchFactors(0, 0, 0, 0);
    setJustification(CENTER);
}

MsDialButton::~MsDialButton()
{
    // A null pointer means the dialog has already let go and must not be called.
    if (dialog_) dialog_->forgetButton(this);
}

void *MsDialButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDialButton, MsPushButton>(this, type);
}

MsDialOkButton::MsDialOkButton(MsGuiParent *row, MsTemplateDialog *dialog)
    : MsDialButton(row, "OK", GuiTexts::text(GuiTexts::OK_LABEL), dialog)
{}

void *MsDialOkButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDialOkButton, MsDialButton>(this, type);
}

void MsDialOkButton::activated()
{
    MsTemplateDialog *owner = dialog();
    if (!owner) return;
    // Hiding comes first, so okPressed runs with the dialog already down. Without autoPopDown the
    // dialog stays up unless okPressed hides it.
    if (owner->autoPopDown()) owner->hide();
    owner->okPressed();
}

MsDialCancelButton::MsDialCancelButton(MsGuiParent *row, MsTemplateDialog *dialog)
    : MsDialButton(row, "Cancel", GuiTexts::text(GuiTexts::CANCEL_LABEL), dialog)
{}

void *MsDialCancelButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDialCancelButton, MsDialButton>(this, type);
}

void MsDialCancelButton::activated()
{
    MsTemplateDialog *owner = dialog();
    if (!owner) return;
    // Unlike OK, this does not ask autoPopDown.
    owner->hide();
    owner->cancelPressed();
}

MsDialHelpButton::MsDialHelpButton(MsGuiParent *row, MsTemplateDialog *dialog)
    : MsDialButton(row, "Help", GuiTexts::text(GuiTexts::HELP_LABEL), dialog)
{}

void *MsDialHelpButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDialHelpButton, MsDialButton>(this, type);
}

void MsDialHelpButton::activated()
{
    if (MsTemplateDialog *owner = dialog()) owner->helpPressed();
}

}  // namespace pim
