/*
 * Registers the abstract class between PopupDialog and the concrete dialogs, which inherit
 * "delHelpButton" from it along with the popup methods.
 */
#include "gui/tcl/dialogs/tclstandarddialog.h"

#include "gui/dialogs/msstandarddialog.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"PopupDialog", nullptr};
const TclMethodEntry members[] = {
    {"delHelpButton", member<MsStandardDialog, &MsStandardDialog::delHelpButton, NoResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerStandardDialogClass()
{
    registerGuiClass({"StandardDialog", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
