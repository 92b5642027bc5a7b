#include "gui/tcl/menus/tclmenuentry.h"

#include "gui/menus/msmenu.h"
#include "gui/menus/msmenubutton.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

using E = MsMenuEntry;
using B = MsMenuButton;

const char *entrySupers[] = {"GuiElement", nullptr};
const TclMethodEntry entryMembers[] = {
    {"sensitive", attributeMember<E, &E::sensitive, &E::setSensitive>},
    {"index", attributeMember<E, &E::index, &E::setIndex>},
    {"menu", referenceMember<E, &E::menu>},
    {nullptr, nullptr},
};

const char *buttonSupers[] = {"MenuEntry", nullptr};
const TclMethodEntry buttonMembers[] = {
    {"sensitive", attributeMember<E, &E::sensitive, &E::setSensitive>},
    {"label", attributeMember<B, &B::label, &B::setLabel>},
    {"mnemonic", attributeMember<B, &B::mnemonic, &B::setMnemonic>},
    {"toolBarPixmap", attributeMember<B, &B::toolBarPixmap, &B::setToolBarPixmap>},
    {"hintText", attributeMember<B, &B::hint, &B::setHintText>},
    {"popUpLabel", attributeMember<B, &B::popUpLabel, &B::setPopUpLabel>},
    {nullptr, nullptr},
};

}  // namespace

MsMenuEntry *getMenuEntry(const char *name)
{
    return castGuiObject<MsMenuEntry>(name, "MenuEntry");
}

MsMenuButton *getMenuButton(const char *name)
{
    return castGuiObject<MsMenuButton>(name, "MenuButton");
}

int TclMenuEntry::acceleratorMember(TclObject *object, int argc, const char **argv)
{
    B *button = toolkitPart<B>(object);
    if (argc == 2) {
        setTclResult(button->acceleratorText());
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    if (*argv[2])
        button->setAccelerator(argv[2]);
    else
        button->clearAccelerator();
    return setterStatus();
}

void TclMenuEntry::registerMenuEntryClass()
{
    registerGuiClass({"MenuEntry", abstractCreator, entrySupers, entryMembers, nullptr, nullptr});
}

void TclMenuEntry::registerMenuButtonClass()
{
    registerGuiClass({"MenuButton", abstractCreator, buttonSupers, buttonMembers, nullptr, nullptr});
}

}  // namespace pim
