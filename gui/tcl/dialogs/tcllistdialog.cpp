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
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

using D = MsListDialog;

const char *supers[] = {"StandardDialog", nullptr};
const TclMethodEntry members[] = {
    {"message", attributeMember<D, &D::message, &D::setMessage>},
    {"selectionPolicy", enumMember<D, &D::selectionPolicy, &D::setSelectionPolicy, selectionPolicyWords>},
    {"selectedSet", attributeMember<D, &D::selectedSet, &D::setSelectedSet>},
    {"selectedIndexSet", attributeMember<D, &D::selectedIndexSet, &D::setSelectedIndexSet>},
    {"entrySet", attributeMember<D, &D::entrySet, &D::setEntrySet>},
    {"rowCount", attributeMember<D, &D::rowCount, &D::setRowCount>},
    {"modal", attributeMember<D, &D::isModal, &D::setModal>},
    {"makeVisible", argumentsMember<D, &D::makeVisible, String>},
    {"makeIndexVisible", argumentsMember<D, &D::makeIndexVisible, int>},
    {"setTop", argumentsMember<D, &D::setTop, String>},
    {"setTopIndex", argumentsMember<D, &D::setTopIndex, int>},
    {"setClipboardValue", argumentsMember<D, &D::setClipboardValue>},
    {nullptr, nullptr},
};
const char *events[] = {"okPressed", "cancelPressed", "selectionChanged", "helpPressed", nullptr};

}  // namespace

void registerListDialogClass()
{
    registerGuiClass({"ListDialog", ownedCreator<TclListDialog>, supers, members, events, destroyTemplateDialog});
}

}  // namespace pim
