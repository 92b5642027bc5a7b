#include "gui/tcl/dialogs/tclpopupdialog.h"

#include "gui/dialogs/mspopupdialog.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

using D = MsPopupDialog;

const char *supers[] = {"Dialog", nullptr};
const TclMethodEntry members[] = {
    {"popUp", methodMember<D, &D::popUp>},
    {"popDown", methodMember<D, &D::popDown>},
    {nullptr, nullptr},
};

}  // namespace

void registerPopupDialogClass()
{
    registerGuiClass({"PopupDialog", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
