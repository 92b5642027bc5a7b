/*
 * Registers the abstract Tcl class Dialog, which adds a title and the popping up and down to what
 * GuiParent and GuiElement offer. MainWindow names it as its superclass and is registered after
 * it.
 */
#include "gui/tcl/kernel/tcldialog.h"

#include "gui/kernel/msdialog.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"GuiParent", "GuiElement", nullptr};
const TclMethodEntry members[] = {
    {"title", attributeMember<MsDialog, &MsDialog::title, &MsDialog::setTitle>},
    {"popUp", member<MsDialog, &MsDialog::popUp, NoResult>},
    {"popDown", member<MsDialog, &MsDialog::popDown, NoResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerDialogClass()
{
    registerGuiClass({"Dialog", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
