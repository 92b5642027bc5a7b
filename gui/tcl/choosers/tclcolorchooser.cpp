/*
 * Registers the Tcl class ColorChooser, whose value member reads and writes the colour of an
 * MsColorChooser held in a TclDialogBinding.
 */
#include "gui/choosers/mscolorchooser.h"
#include "gui/tcl/choosers/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"

namespace pim {

namespace {

void setColor(MsColorChooser &chooser, const Color &color)
{
    chooser.setValue(color);
}

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"value", attributeMember<MsColorChooser, &MsColorChooser::value, setColor>},
    {nullptr, nullptr},
};

}  // namespace

// The header's extern declaration gives this const array external linkage, which lets the other
// chooser classes share it; the null ends the list.
const char *const chooserEvents[] = {"okPressed", "cancelPressed", "helpPressed", nullptr};

void registerColorChooserClass()
{
    registerGuiClass({"ColorChooser", ownedCreator<TclDialogBinding<MsColorChooser>>, supers, members, chooserEvents,
                      destroyModalDialog});
}

}  // namespace pim
