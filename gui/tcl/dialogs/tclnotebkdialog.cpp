// The Tcl class "NoteBkDialog": a notebook dialog of a main window whose pages the scripts make
// with the dialog as parent. "currentPage" is a link only; the dialog's notebook has no Tcl
// object, its page switches reach the scripts as the dialog's "pageChanged".

#include "gui/containers/msnotebkpage.h"
#include "gui/containers/msnotebook.h"
#include "gui/dialogs/msnotebkdialog.h"
#include "gui/tcl/containers/tclnotebook.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tcltemplatedialog.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

class TclNoteBkDialog : public TclDialogBinding<MsNoteBkDialog> {
public:
    using TclDialogBinding::TclDialogBinding;
    void *castTo(const std::type_info &type) override
    {
        return castToSelfOr<TclNoteBkDialog, TclDialogBinding>(this, type);
    }

    void applyNowPressed() override { fireGuiEvent(this, "applyNowPressed"); }
    void pageChanged() override { fireGuiEvent(this, "pageChanged"); }
};

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"autoPopDown", attributeMember<MsNoteBkDialog, &MsNoteBkDialog::autoPopDown, &MsNoteBkDialog::setAutoPopDown>},
    {"modal", attributeMember<MsNoteBkDialog, &MsNoteBkDialog::isModal, &MsNoteBkDialog::setModal>},
    {"currentPage", linkMember<MsNoteBkDialog, MsNoteBkPage, &MsNoteBkDialog::currentPage, getNoteBkPage,
                               &MsNoteBkDialog::linkCurrentPage, &MsNoteBkDialog::unlinkCurrentPage>},
    {nullptr, nullptr},
};
const char *events[] = {"pageChanged", "applyNowPressed", "cancelPressed", "okPressed", "helpPressed", nullptr};

}  // namespace

MsNoteBkDialog *getNoteBkDialog(const char *name)
{
    return castGuiObject<MsNoteBkDialog>(name, "NoteBkDialog");
}

void registerNoteBkDialogClass()
{
    registerGuiClass({"NoteBkDialog", ownedCreator<TclNoteBkDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
