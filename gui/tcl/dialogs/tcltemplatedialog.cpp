#include "gui/tcl/dialogs/tcltemplatedialog.h"

#include "gui/dialogs/mstemplatedialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"

namespace pim {

namespace {

using D = MsTemplateDialog;
using TclTemplateDialog = TclDialogBinding<MsTemplateDialog>;

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"autoPopDown", attributeMember<D, &D::autoPopDown, &D::setAutoPopDown>},
    {"modal", attributeMember<D, &D::isModal, &D::setModal>},
    {"okSensitive", attributeMember<D, &D::okSensitive, &D::setOkSensitive>},
    {"okDefault", attributeMember<D, &D::okDefault, &D::setOkDefault>},
    {"cancelDefault", attributeMember<D, &D::cancelDefault, &D::setCancelDefault>},
    {"busy", attributeMember<D, &D::isBusy, &D::setBusy>},
    {"delOkButton", methodMember<D, &D::delOkButton>},
    {"delCancelButton", methodMember<D, &D::delCancelButton>},
    {nullptr, nullptr},
};
const char *events[] = {"cancelPressed", "okPressed", "helpPressed", nullptr};

}  // namespace

void destroyTemplateDialog(TclObject *object)
{
    // Gone for the user at once (a modal one gives its window back); the widget goes later.
    if (auto *dialog = toolkitPart<MsTemplateDialog>(object)) dialog->popDown();
    destroyGuiObject(object);
}

void registerTemplateDialogClass()
{
    registerGuiClass(
        {"TemplateDialog", ownedCreator<TclTemplateDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
