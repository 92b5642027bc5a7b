/*
 * Passes each press of a notebook dialog's Apply button straight on to the dialog.
 */
#include "gui/dialogs/msdialapplybutton.h"

#include "gui/core/guitexts.h"
#include "gui/dialogs/msnotebkdialog.h"

namespace pim {

MsDialApplyButton::MsDialApplyButton(MsGuiParent *row, const String &name, MsNoteBkDialog *dialog)
    : MsPushButton(row, name), dialog_(dialog)
{
    setLabel(GuiTexts::text(GuiTexts::APPLY_LABEL));
    setStretchFactors(0, 0, 0, 0);
    setJustification(CENTER);
}

void *MsDialApplyButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDialApplyButton, MsPushButton>(this, type);
}

void MsDialApplyButton::activated()
{
    // dialog_ is never cleared or tested, so the constructor needs a non-null dialog.
    dialog_->applyNowPressed();
}

}  // namespace pim
