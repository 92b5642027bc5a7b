/*
 * Makes the list dialog scriptable. The class joins the toolkit dialog with its Tcl object and
 * reports selection changes as an event, while the member table maps attribute and method words
 * straight onto the dialog. Buttons are reported by the shared binding, and deletion goes through
 * the template dialogs' delete function.
 */
#include "gui/tcl/dialogs/tcllistdialog.h"

#include "gui/dialogs/mslistdialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tcltemplatedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

class TclListDialog : public TclDialogBinding<MsListDialog> {
public:
    using TclDialogBinding::TclDialogBinding;
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<TclListDialog, TclDialogBinding>(this, type);
    }
    // Fires the event alone, without calling the toolkit's own hook first as the pressed hooks do.
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *supers[] = {"StandardDialog", nullptr};
// Rows can be named in two ways: "selectedSet", "makeVisible" and "setTop" go by entry text, their
// Index twins by number. "selectionPolicy" is converted both ways through selectionPolicyWords, so
// scripts see a word and the dialog its enum value.
const TclMethodEntry members[] = {
    {"message", attributeMember<MsListDialog, &MsListDialog::message, &MsListDialog::setMessage>},
    {"selectionPolicy", attributeMember<MsListDialog, &MsListDialog::selectionPolicy, &MsListDialog::setSelectionPolicy,
                                        EnumWord<selectionPolicyWords>, EnumResult<selectionPolicyWords>>},
    {"selectedSet", attributeMember<MsListDialog, &MsListDialog::selectedSet, &MsListDialog::setSelectedSet>},
    {"selectedIndexSet",
     attributeMember<MsListDialog, &MsListDialog::selectedIndexSet, &MsListDialog::setSelectedIndexSet>},
    {"entrySet", attributeMember<MsListDialog, &MsListDialog::entrySet, &MsListDialog::setEntrySet>},
    {"rowCount", attributeMember<MsListDialog, &MsListDialog::rowCount, &MsListDialog::setRowCount>},
    {"modal", attributeMember<MsListDialog, &MsListDialog::isModal, &MsListDialog::setModal>},
    {"makeVisible", member<MsListDialog, &MsListDialog::makeVisible, ValueResult, TextWord>},
    {"makeIndexVisible", member<MsListDialog, &MsListDialog::makeIndexVisible, ValueResult, IntWord>},
    {"setTop", member<MsListDialog, &MsListDialog::setTop, ValueResult, TextWord>},
    {"setTopIndex", member<MsListDialog, &MsListDialog::setTopIndex, ValueResult, IntWord>},
    {"setClipboardValue", member<MsListDialog, &MsListDialog::setClipboardValue, ValueResult>},
    {nullptr, nullptr},
};
const char *events[] = {"okPressed", "cancelPressed", "selectionChanged", "helpPressed", nullptr};

}  // namespace

void registerListDialogClass()
{
    registerGuiClass({"ListDialog", ownedCreator<TclListDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
