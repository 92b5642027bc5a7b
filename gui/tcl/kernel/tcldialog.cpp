#include "gui/tcl/kernel/tcldialog.h"

#include "gui/kernel/msdialog.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

using D = MsDialog;

const char *supers[] = {"GuiParent", "GuiElement", nullptr};
const TclMethodEntry members[] = {
    {"title", attributeMember<D, &D::title, &D::setTitle>},
    {"popUp", methodMember<D, &D::popUp>},
    {"popDown", methodMember<D, &D::popDown>},
    {nullptr, nullptr},
};

}  // namespace

void registerDialogClass()
{
    registerGuiClass({"Dialog", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
