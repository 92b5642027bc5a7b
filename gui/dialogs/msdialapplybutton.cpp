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

const std::type_info &MsDialApplyButton::typeInfo() const
{
    return typeid(MsDialApplyButton);
}

void *MsDialApplyButton::castTo(const std::type_info &type)
{
    return type == typeid(MsDialApplyButton) ? this : MsPushButton::castTo(type);
}

void MsDialApplyButton::activated()
{
    dialog_->applyNowPressed();
}

}  // namespace pim
