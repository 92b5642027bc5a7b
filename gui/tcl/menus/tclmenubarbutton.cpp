/*
 * Binds a menu-bar title to Tcl, created under a MenuBar. Its drop-down is usually a Menu object
 * named through the "menu" member, which is handwritten so that it can take an empty name; the
 * other members use the generic templates.
 */
#include "gui/tcl/menus/tclmenubarbutton.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenubar.h"

namespace pim {

TclClass *TclMenuBarButton::tclClass = nullptr;

namespace {

// Without a value it returns the name of the attached menu; with one it attaches that menu, or
// detaches the present one when the name is empty.
int menuMember(TclObject *object, int argc, const char **argv)
{
    MsMenuBarButton *button = toolkitPart<MsMenuBarButton>(object);
    if (argc == 2) {
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(tclNameOf(button->menu()), -1));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    MsMenu *menu = nullptr;
    // The lookup runs only for a non-empty name, so a null from getMenu means failure, while an
    // empty name leaves menu null for the setter. A failed lookup returns with the button
    // unchanged.
    if (*argv[2] && !(menu = getMenu(argv[2]))) return TCL_ERROR;
    button->setMenu(menu);
    return memberStatus();
}

const char *supers[] = {"Object", nullptr};
// "menuBar" has no setter, so these members cannot move a button to another bar.
const TclMethodEntry members[] = {
    {"label", attributeMember<MsMenuBarButton, &MsMenuBarButton::label, &MsMenuBarButton::setLabel>},
    {"mnemonic", attributeMember<MsMenuBarButton, &MsMenuBarButton::mnemonic, &MsMenuBarButton::setMnemonic>},
    {"index", attributeMember<MsMenuBarButton, &MsMenuBarButton::index, &MsMenuBarButton::setIndex>},
    {"menuBar", member<MsMenuBarButton, &MsMenuBarButton::menuBar, NameResult>},
    {"menu", menuMember},
    {nullptr, nullptr},
};

}  // namespace

MsMenuBarButton *getMenuBarButton(const char *name)
{
    return castGuiObject<MsMenuBarButton>(name, "MenuBarButton");
}

void *TclMenuBarButton::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuBarButton>(this, type);
}

void TclMenuBarButton::registerMenuBarButtonClass()
{
    tclClass = registerGuiClass({"MenuBarButton", childCreator<TclMenuBarButton, MsMenuBar, getMenuBar>, supers,
                                 members, nullptr, destroyGuiObject});
}

}  // namespace pim
