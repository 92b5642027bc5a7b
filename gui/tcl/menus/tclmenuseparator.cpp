/*
 * Binds the separator line to Tcl, created under a Menu; it has no events.
 */
#include "gui/tcl/menus/tclmenuseparator.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"

namespace pim {

TclClass *TclMenuSeparator::tclClass = nullptr;

namespace {

const char *supers[] = {"MenuEntry", nullptr};
// Holds just the end marker, as the members come from MenuEntry.
const TclMethodEntry members[] = {
    {nullptr, nullptr},
};

}  // namespace

void *TclMenuSeparator::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuSeparator>(this, type);
}

void TclMenuSeparator::registerMenuSeparatorClass()
{
    tclClass = registerGuiClass(
        {"MenuSeparator", childCreator<TclMenuSeparator, MsMenu, getMenu>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
