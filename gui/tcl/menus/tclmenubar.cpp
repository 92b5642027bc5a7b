/*
 * Binds the main window's menu bar to Tcl. Most members go through the generic templates, but
 * "helpEntry" has its own function because an empty name must clear it; that function relies on
 * getMenuBarButton to turn a name into a button.
 */
#include "gui/tcl/menus/tclmenubar.h"

#include "gui/menus/msmenubarbutton.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenubarbutton.h"

namespace pim {

TclClass *TclMenuBar::tclClass = nullptr;

namespace {

// Two words read the help entry's name and three set it; another count is an error.
int helpEntryMember(TclObject *object, int argc, const char **argv)
{
    MsMenuBar *bar = toolkitPart<MsMenuBar>(object);
    if (argc == 2) {
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(tclNameOf(bar->helpEntry()), -1));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    // An empty name removes the help entry without a lookup.
    if (!*argv[2]) {
        bar->setHelpEntry(nullptr);
        return memberStatus();
    }
    MsMenuBarButton *button = getMenuBarButton(argv[2]);
    // Returns before the setter, so a bad name leaves the old help entry in place.
    if (!button) return TCL_ERROR;
    bar->setHelpEntry(button);
    return memberStatus();
}

const char *supers[] = {"GuiElement", nullptr};
const TclMethodEntry members[] = {
    {"window", member<MsMenuBar, &MsMenuBar::window, NameResult>},
    {"helpEntry", helpEntryMember},
    {"entrySet", member<MsMenuBar, &MsMenuBar::buttons, ElementListResult>},
    {nullptr, nullptr},
};

}  // namespace

MsMenuBar *getMenuBar(const char *name)
{
    return castGuiObject<MsMenuBar>(name, "MenuBar");
}

void *TclMenuBar::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuBar>(this, type);
}

void TclMenuBar::registerMenuBarClass()
{
    tclClass = registerGuiClass({"MenuBar", ownedCreator<TclMenuBar>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
