#include "gui/tcl/menus/tclmenuradiobutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuarbiter.h"

namespace pim {

TclClass *TclMenuRadioButton::tclClass = nullptr;

namespace {

// The path, the menu, then the name of the group as the fourth word.
TclObject *radioButtonCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    MsMenu *menu = getMenu(path.parentPath.c_str());
    if (!menu) return nullptr;
    if (argc != 4) {
        wrongArgsError(argv[0], argv[1]);
        return nullptr;
    }
    MsMenuArbiter *group = getMenuArbiter(argv[3]);
    if (!group) return nullptr;
    return new TclMenuRadioButton(cls, argv[2], menu, String(path.baseName), group);
}

const char *supers[] = {"MenuCheckButton", nullptr};
const TclMethodEntry members[] = {
    {"group", member<MsMenuRadioButton, &MsMenuRadioButton::group, NameResult>},
    {nullptr, nullptr},
};
const char *events[] = {"stateChanged", nullptr};

}  // namespace

void *TclMenuRadioButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuRadioButton>(this, type);
}

void TclMenuRadioButton::stateChanged()
{
    // The group's event comes first; its script may delete this button.
    MsMenuRadioButton::stateChanged();
    if (TclObject::isLive(this)) fireGuiEvent(this, "stateChanged");
}

void TclMenuRadioButton::registerMenuRadioButtonClass()
{
    tclClass = registerGuiClass({"MenuRadioButton", radioButtonCreator, supers, members, events, destroyGuiObject});
}

}  // namespace pim
