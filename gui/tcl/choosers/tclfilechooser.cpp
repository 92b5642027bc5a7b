/*
 * Registers the Tcl class FileChooser: its member table ties each Tcl word to a getter and a
 * setter on MsFileChooser, with the directory converted to and from text on the way.
 */
#include "gui/choosers/msfilechooser.h"
#include "gui/tcl/choosers/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

// The return converts what directory() gives into a String, the type setDirectoryText takes, so
// both directions of the member use text.
String directoryText(MsFileChooser &chooser)
{
    return chooser.directory();
}

// An empty text is the current directory.
void setDirectoryText(MsFileChooser &chooser, const String &text)
{
    chooser.setDirectory(Location(text));
}

const char *supers[] = {"StandardDialog", nullptr};
// The selectionPolicy argument and result both go through selectionPolicyWords, so a change to
// that table affects reading and writing alike.
const TclMethodEntry members[] = {
    {"directory", attributeMember<MsFileChooser, directoryText, setDirectoryText>},
    {"filter", attributeMember<MsFileChooser, &MsFileChooser::filter, &MsFileChooser::setFilter>},
    {"selectionPolicy",
     attributeMember<MsFileChooser, &MsFileChooser::selectionPolicy, &MsFileChooser::setSelectionPolicy,
                     EnumWord<selectionPolicyWords>, EnumResult<selectionPolicyWords>>},
    {"selectedSet", attributeMember<MsFileChooser, &MsFileChooser::selectedSet, &MsFileChooser::setSelectedSet>},
    {"saveDialog", attributeMember<MsFileChooser, &MsFileChooser::saveDialog, &MsFileChooser::setSaveDialog>},
    {nullptr, nullptr},
};

}  // namespace

void registerFileChooserClass()
{
    registerGuiClass({"FileChooser", ownedCreator<TclDialogBinding<MsFileChooser>>, supers, members, chooserEvents,
                      destroyModalDialog});
}

}  // namespace pim
