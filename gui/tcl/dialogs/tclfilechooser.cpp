/*
 * Makes the file chooser scriptable: its directory, filter, selection and save mode become
 * attributes, and its buttons fire the events all choosers share. The directory crosses as text
 * and becomes a Location on the way in.
 */
#include "gui/dialogs/msfilechooser.h"
#include "gui/tcl/dialogs/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

using D = MsFileChooser;

String directoryText(D &chooser)
{
    return chooser.directory();
}

// An empty text is the current directory.
void setDirectoryText(D &chooser, const String &text)
{
    chooser.setDirectory(Location(text));
}

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"directory", attributeMember<D, directoryText, setDirectoryText>},
    {"filter", attributeMember<D, &D::filter, &D::setFilter>},
    {"selectionPolicy", enumMember<D, &D::selectionPolicy, &D::setSelectionPolicy, selectionPolicyWords>},
    {"selectedSet", attributeMember<D, &D::selectedSet, &D::setSelectedSet>},
    {"saveDialog", attributeMember<D, &D::saveDialog, &D::setSaveDialog>},
    {nullptr, nullptr},
};

}  // namespace

void registerFileChooserClass()
{
    // The chooser runs a modal loop, so a script may delete it while popUp is still on the stack;
    // destroyModalDialog then leaves the deletion to popUp.
    registerGuiClass(
        {"FileChooser", ownedCreator<TclDialogBinding<D>>, supers, members, chooserEvents, destroyModalDialog});
}

}  // namespace pim
