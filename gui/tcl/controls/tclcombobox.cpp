// The Tcl classes of the combo boxes: "ComboBox" and "DropDwnComboBox", whose "textModified"
// fires for the user's edits and choices, and "DropDwnList", whose "selectionChanged" fires for
// the user's choices.

#include "gui/controls/mscombobox.h"
#include "gui/controls/msdropdwncombobox.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// Serves both editable boxes: the override turns the toolkit's virtual call into a Tcl event on
// the same object.
template <class Box> class TclEditedBox : public TclBinding<Box> {
public:
    using TclBinding<Box>::TclBinding;
    void textModified() override { fireGuiEvent(this, "textModified"); }
};

// Has its own binding because this box reports a changed selection rather than a changed text.
class TclDropDwnList : public TclBinding<MsDropDwnList> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *supers[] = {"DlgElement", nullptr};

// A variable template, giving one table per box type. The member pointers are taken from Box
// itself, so the handlers for MsComboBox and MsDropDwnComboBox are separate instantiations and
// neither table can serve the other class.
template <class Box> const TclMethodEntry editedBoxMembers[] = {
    {"text", attributeMember<Box, &Box::text, &Box::setText>},
    {"entrySet", attributeMember<Box, &Box::entrySet, &Box::setEntrySet>},
    {"rowCount", attributeMember<Box, &Box::rowCount, &Box::setRowCount>},
    {nullptr, nullptr},
};

// "selected" takes the place that "text" has in the editable boxes, and is set through
// selectString. The null row ends the table.
const TclMethodEntry listMembers[] = {
    {"selected", attributeMember<MsDropDwnList, &MsDropDwnList::selected, &MsDropDwnList::selectString>},
    {"entrySet", attributeMember<MsDropDwnList, &MsDropDwnList::entrySet, &MsDropDwnList::setEntrySet>},
    {"rowCount", attributeMember<MsDropDwnList, &MsDropDwnList::rowCount, &MsDropDwnList::setRowCount>},
    {nullptr, nullptr},
};
// The name must match the one textModified() fires; both editable boxes share this list.
const char *textEvents[] = {"textModified", nullptr};
const char *selectionEvents[] = {"selectionChanged", nullptr};

}  // namespace

void registerComboBoxClass()
{
    registerGuiClass({"ComboBox", elementCreator<TclEditedBox<MsComboBox>>, supers, editedBoxMembers<MsComboBox>,
                      textEvents, destroyGuiObject});
}

void registerDropDwnComboBoxClass()
{
    // Differs from "ComboBox" only in the box type, which must be the same in the creator and in
    // the member table.
    registerGuiClass({"DropDwnComboBox", elementCreator<TclEditedBox<MsDropDwnComboBox>>, supers,
                      editedBoxMembers<MsDropDwnComboBox>, textEvents, destroyGuiObject});
}

void registerDropDwnListClass()
{
    registerGuiClass(
        {"DropDwnList", elementCreator<TclDropDwnList>, supers, listMembers, selectionEvents, destroyGuiObject});
}

}  // namespace pim
