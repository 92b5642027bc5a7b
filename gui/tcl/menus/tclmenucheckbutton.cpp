#include "gui/tcl/menus/tclmenucheckbutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuentry.h"

namespace pim {

TclClass *TclMenuCheckButton::tclClass = nullptr;

namespace {

int stateMember(TclObject *object, int argc, const char **argv)
{
    auto *button = toolkitPart<MsMenuCheckButton>(object);
    if (argc == 2) {
        TclValue<int>::write(button->state());
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    bool on = false;
    if (!TclValue<bool>::read(argv[2], on)) return TCL_ERROR;
    button->setState(on ? 1 : 0);
    return setterStatus();
}

const char *supers[] = {"MenuButton", nullptr};
const TclMethodEntry members[] = {
    {"accelerator", TclMenuEntry::acceleratorMember},
    {"state", stateMember},
    {nullptr, nullptr},
};
const char *events[] = {"stateChanged", nullptr};

}  // namespace

void *TclMenuCheckButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuCheckButton>(this, type);
}

void TclMenuCheckButton::stateChanged()
{
    fireGuiEvent(this, "stateChanged");
}

void TclMenuCheckButton::registerMenuCheckButtonClass()
{
    tclClass = registerGuiClass({"MenuCheckButton", childCreator<TclMenuCheckButton, MsMenu, getMenu>, supers, members,
                                 events, destroyGuiObject});
}

}  // namespace pim
