/*
 * Registers the Tcl class FontChooser, whose value member reads and writes the font of an
 * MsFontChooser.
 */
#include "gui/choosers/msfontchooser.h"
#include "gui/tcl/choosers/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"

namespace pim {

namespace {

// Gives attributeMember a setter of the form (chooser, font); anything setValue may return is
// dropped.
void setFont(MsFontChooser &chooser, const FontSpec &font)
{
    chooser.setValue(font);
}

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"value", attributeMember<MsFontChooser, &MsFontChooser::value, setFont>},
    {nullptr, nullptr},
};

}  // namespace

void registerFontChooserClass()
{
    registerGuiClass({"FontChooser", ownedCreator<TclDialogBinding<MsFontChooser>>, supers, members, chooserEvents,
                      destroyModalDialog});
}

}  // namespace pim
