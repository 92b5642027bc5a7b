/*
 * Makes the template dialog scriptable and supplies the delete function that the entry, list,
 * selection and notebook dialogs use too. The shared binding is enough here, as the dialog has no
 * events beyond its buttons. The members cover its modality, its button states and the removal of
 * buttons.
 */
#include "gui/tcl/dialogs/tcltemplatedialog.h"

#include "gui/dialogs/mstemplatedialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"

namespace pim {

namespace {

using TclTemplateDialog = TclDialogBinding<MsTemplateDialog>;

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"autoPopDown",
     attributeMember<MsTemplateDialog, &MsTemplateDialog::autoPopDown, &MsTemplateDialog::setAutoPopDown>},
    {"modal", attributeMember<MsTemplateDialog, &MsTemplateDialog::isModal, &MsTemplateDialog::setModal>},
    {"okSensitive",
     attributeMember<MsTemplateDialog, &MsTemplateDialog::okSensitive, &MsTemplateDialog::setOkSensitive>},
    {"okDefault", attributeMember<MsTemplateDialog, &MsTemplateDialog::okDefault, &MsTemplateDialog::setOkDefault>},
    {"cancelDefault",
     attributeMember<MsTemplateDialog, &MsTemplateDialog::cancelDefault, &MsTemplateDialog::setCancelDefault>},
    {"busy", attributeMember<MsTemplateDialog, &MsTemplateDialog::isBusy, &MsTemplateDialog::setBusy>},
    {"delOkButton", member<MsTemplateDialog, &MsTemplateDialog::delOkButton, NoResult>},
    {"delCancelButton", member<MsTemplateDialog, &MsTemplateDialog::delCancelButton, NoResult>},
    {nullptr, nullptr},
};
const char *events[] = {"cancelPressed", "okPressed", "helpPressed", nullptr};

}  // namespace

// The object need not be a template dialog: when the cast gives null the popDown is skipped and
// the object is destroyed all the same.
void destroyTemplateDialog(TclObject *object)
{
    // Gone for the user at once (a modal one gives its window back); the widget goes later.
    if (auto *dialog = toolkitPart<MsTemplateDialog>(object)) dialog->popDown();
    // Comes last, because popDown needs a dialog that is still alive.
    destroyGuiObject(object);
}

void registerTemplateDialogClass()
{
    registerGuiClass(
        {"TemplateDialog", ownedCreator<TclTemplateDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
