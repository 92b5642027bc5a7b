#include "gui/tcl/menus/tclmenu.h"

#include "gui/menus/mscascadebutton.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

TclClass *TclMenu::tclClass = nullptr;

namespace {

int entrySetMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setNameListResult(toolkitPart<MsMenu>(object)->entries());
    return TCL_OK;
}

// The word count comes first; the owner is a menu-bar button or a cascade button.
TclObject *menuCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    TclObject *owner = TclObject::find(path.parentPath.c_str(), 1);
    if (!owner) return nullptr;
    String name(path.baseName);
    if (auto *barButton = toolkitPart<MsMenuBarButton>(owner)) return new TclMenu(cls, argv[2], barButton, name);
    if (auto *cascade = toolkitPart<MsCascadeButton>(owner)) return new TclMenu(cls, argv[2], cascade, name);
    wrongClassError(path.parentPath.c_str(), "MenuBarButton, CascadeButton");
    return nullptr;
}

const char *supers[] = {"GuiElement", nullptr};
const TclMethodEntry members[] = {
    {"pinnable", attributeMember<MsMenu, &MsMenu::pinnable, &MsMenu::setPinnable>},
    {"entrySet", entrySetMember},
    {nullptr, nullptr},
};

}  // namespace

MsMenu *getMenu(const char *name)
{
    return castGuiObject<MsMenu>(name, "Menu");
}

void *TclMenu::castTo(const std::type_info &type)
{
    return bindingCast<MsMenu>(this, type);
}

void TclMenu::registerMenuClass()
{
    tclClass = registerGuiClass({"Menu", menuCreator, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
