#include "gui/tcl/kernel/tclguiparent.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    // The children in layout order; those without a Tcl object are left out.
    {"childSet", member<MsGuiParent, &MsGuiParent::children, NameListResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerGuiParentClass()
{
    registerGuiClass({"GuiParent", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
