#include "gui/dialogs/mslblinedlg.h"

#include "gui/dialogs/msentrydialog.h"

namespace pim {

MsLblInEDlg::MsLblInEDlg(MsGuiParent *parent, const String &name, MsEntryDialog *dialog)
    : MsLabel(parent, name), dialog_(dialog)
{
    dialog_->setLabel(this);
}

MsLblInEDlg::~MsLblInEDlg()
{
    if (dialog_) dialog_->setLabel(nullptr);
}

const std::type_info &MsLblInEDlg::typeInfo() const
{
    return typeid(MsLblInEDlg);
}

void *MsLblInEDlg::castTo(const std::type_info &type)
{
    return type == typeid(MsLblInEDlg) ? this : MsLabel::castTo(type);
}

}  // namespace pim
