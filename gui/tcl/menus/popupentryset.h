#pragma once

// "entrySet" of every pop-up menu class (of a browser tree, a list browser, a drawing area): the
// menu buttons the menu shows, in order, as a list of their names.

#include "gui/menus/msmenubutton.h"
#include "gui/menus/mspopupmenu.h"
#include "gui/tcl/kernel/objectlist.h"

namespace pim {

inline constexpr char menuButtonClassName[] = "MenuButton";

inline constexpr TclMethodFunc popUpEntrySetMember =
    objectListMember<MsPopUpMenu, MsMenuButton, &MsPopUpMenu::entries, &MsPopUpMenu::setEntries, menuButtonClassName>;

}  // namespace pim
