/*
 * Holds the Tcl members shared by the concrete menu items, in two abstract classes: MenuEntry for
 * any entry and MenuButton, built on it, for labelled ones. The concrete classes name one of them
 * as their superclass. The name lookups and the accelerator member used by push and check buttons
 * live here as well.
 */
#include "gui/tcl/menus/tclmenuentry.h"

#include "gui/menus/msmenu.h"
#include "gui/menus/msmenubutton.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *entrySupers[] = {"GuiElement", nullptr};
const TclMethodEntry entryMembers[] = {
    {"sensitive", attributeMember<MsMenuEntry, &MsMenuEntry::sensitive, &MsMenuEntry::setSensitive>},
    {"index", attributeMember<MsMenuEntry, &MsMenuEntry::index, &MsMenuEntry::setIndex>},
    {"menu", member<MsMenuEntry, &MsMenuEntry::menu, NameResult>},
    {nullptr, nullptr},
};

const char *buttonSupers[] = {"MenuEntry", nullptr};
// "sensitive" appears here with the same accessors as in entryMembers, so a change to one table
// should be matched in the other.
const TclMethodEntry buttonMembers[] = {
    {"sensitive", attributeMember<MsMenuEntry, &MsMenuEntry::sensitive, &MsMenuEntry::setSensitive>},
    {"label", attributeMember<MsMenuButton, &MsMenuButton::label, &MsMenuButton::setLabel>},
    {"mnemonic", attributeMember<MsMenuButton, &MsMenuButton::mnemonic, &MsMenuButton::setMnemonic>},
    {"toolBarPixmap", attributeMember<MsMenuButton, &MsMenuButton::toolBarPixmap, &MsMenuButton::setToolBarPixmap>},
    {"hintText", attributeMember<MsMenuButton, &MsMenuButton::hint, &MsMenuButton::setHintText>},
    {"popUpLabel", attributeMember<MsMenuButton, &MsMenuButton::popUpLabel, &MsMenuButton::setPopUpLabel>},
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

// Works on the MsMenuButton part, so one function can serve several button classes. Two words read
// the accelerator text and three change it.
int TclMenuEntry::acceleratorMember(TclObject *object, int argc, const char **argv)
{
    MsMenuButton *button = toolkitPart<MsMenuButton>(object);
    if (argc == 2) {
        setTclResult(button->acceleratorText());
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    // An empty word clears the accelerator and is not passed on as key text.
    if (*argv[2])
        button->setAccelerator(argv[2]);
    else
        button->clearAccelerator();
    return memberStatus();
}

// The abstract creator takes the place of a real one, and no class pointer is kept because no
// object is made from it.
void TclMenuEntry::registerMenuEntryClass()
{
    registerGuiClass({"MenuEntry", abstractCreator, entrySupers, entryMembers, nullptr, nullptr});
}

void TclMenuEntry::registerMenuButtonClass()
{
    registerGuiClass({"MenuButton", abstractCreator, buttonSupers, buttonMembers, nullptr, nullptr});
}

}  // namespace pim
