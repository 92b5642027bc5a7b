/*
 * Makes the entry and login dialogs scriptable. The shared binding joins a toolkit dialog with its
 * Tcl object and fires the button events, and the template here adds the event for edited text.
 * The attributes are registered once, on the entry class, and the login class gets them through
 * its superclass.
 */
#include "gui/tcl/dialogs/tclentrydialog.h"

#include "gui/dialogs/msentrydialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tcltemplatedialog.h"

namespace pim {

namespace {

template <class Dialog> class TclEntryDialogBinding : public TclDialogBinding<Dialog> {
public:
    using TclDialogBinding<Dialog>::TclDialogBinding;
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<TclEntryDialogBinding, TclDialogBinding<Dialog>>(this, type);
    }
    void textModified() override
    {
        // The toolkit handles the edit before any script hears of it, the same order as in the
        // pressed hooks.
        Dialog::textModified();
        fireGuiEvent(this, "textModified");
    }
};

const char *entrySupers[] = {"StandardDialog", nullptr};
const char *loginSupers[] = {"EntryDialog", nullptr};
const TclMethodEntry members[] = {
    {"message", attributeMember<MsEntryDialog, &MsEntryDialog::message, &MsEntryDialog::setMessage>},
    {"entry", attributeMember<MsEntryDialog, &MsEntryDialog::entry, &MsEntryDialog::setEntry>},
    {"modal", attributeMember<MsEntryDialog, &MsEntryDialog::isModal, &MsEntryDialog::setModal>},
    {nullptr, nullptr},
};
const char *events[] = {"okPressed", "cancelPressed", "textModified", "helpPressed", nullptr};

}  // namespace

void registerEntryDialogClass()
{
    registerGuiClass({"EntryDialog", ownedCreator<TclEntryDialogBinding<MsEntryDialog>>, entrySupers, members, events,
                      destroyTemplateDialog});
}

void registerLoginDialogClass()
{
    // The null member table is enough because "message", "entry" and "modal" are found through
    // EntryDialog.
    registerGuiClass({"LoginDialog", ownedCreator<TclEntryDialogBinding<MsLoginDialog>>, loginSupers, nullptr, events,
                      destroyTemplateDialog});
}

}  // namespace pim
