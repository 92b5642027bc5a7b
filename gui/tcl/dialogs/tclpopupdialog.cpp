/*
 * Registers the abstract class that gives the dialog classes below it "popUp" and "popDown".
 * Neither passes a result back to the script, so an answer has to come another way.
 */
#include "gui/tcl/dialogs/tclpopupdialog.h"

#include "gui/dialogs/mspopupdialog.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"Dialog", nullptr};
const TclMethodEntry members[] = {
    {"popUp", member<MsPopupDialog, &MsPopupDialog::popUp, NoResult>},
    {"popDown", member<MsPopupDialog, &MsPopupDialog::popDown, NoResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerPopupDialogClass()
{
    registerGuiClass({"PopupDialog", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
