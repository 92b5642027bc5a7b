/*
 * Lets scripts read and set the colour of a chooser and hear its buttons; the member table turns
 * each access to "value" into a call on the toolkit dialog.
 */
#include "gui/dialogs/mscolorchooser.h"
#include "gui/tcl/dialogs/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"

namespace pim {

namespace {

using D = MsColorChooser;

void setColor(D &chooser, const Color &color)
{
    chooser.setValue(color);
}

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"value", attributeMember<D, &D::value, setColor>},
    {nullptr, nullptr},
};

}  // namespace

// The file and printer choosers register with this same list, so a change here changes their
// events too.
const char *const chooserEvents[] = {"okPressed", "cancelPressed", "helpPressed", nullptr};

void registerColorChooserClass()
{
    registerGuiClass(
        {"ColorChooser", ownedCreator<TclDialogBinding<D>>, supers, members, chooserEvents, destroyModalDialog});
}

}  // namespace pim
