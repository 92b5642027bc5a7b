/*
 * Makes the selection dialog, a list with a text field, scriptable. The class joins the toolkit
 * dialog with its Tcl object and reports both a changed selection and edited text; the buttons are
 * reported by the shared binding. Attributes go straight to the toolkit dialog's getters and
 * setters.
 */
#include "gui/tcl/dialogs/tclselectiondialog.h"

#include "gui/dialogs/msselectiondialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tcltemplatedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

class TclSelectionDialog : public TclDialogBinding<MsSelectionDialog> {
public:
    using TclDialogBinding::TclDialogBinding;
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<TclSelectionDialog, TclDialogBinding>(this, type);
    }
    // Both hooks only fire their event and do not call the toolkit's version, unlike the pressed
    // hooks of the base.
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    void textModified() override { fireGuiEvent(this, "textModified"); }
};

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"message", attributeMember<MsSelectionDialog, &MsSelectionDialog::message, &MsSelectionDialog::setMessage>},
    {"text", attributeMember<MsSelectionDialog, &MsSelectionDialog::text, &MsSelectionDialog::setText>},
    {"entrySet", attributeMember<MsSelectionDialog, &MsSelectionDialog::entrySet, &MsSelectionDialog::setEntrySet>},
    {"rowCount", attributeMember<MsSelectionDialog, &MsSelectionDialog::rowCount, &MsSelectionDialog::setRowCount>},
    {"modal", attributeMember<MsSelectionDialog, &MsSelectionDialog::isModal, &MsSelectionDialog::setModal>},
    {nullptr, nullptr},
};
const char *events[] = {"okPressed", "cancelPressed", "selectionChanged", "textModified", "helpPressed", nullptr};

}  // namespace

void registerSelectionDialogClass()
{
    // destroyTemplateDialog pops the dialog down before it destroys it, so a deleted dialog does
    // not stay on the screen.
    registerGuiClass(
        {"SelectionDialog", ownedCreator<TclSelectionDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
