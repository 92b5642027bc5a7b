#pragma once

// The abstract Tcl classes "MenuEntry" and "MenuButton": the members every menu entry and every
// labelled menu button share; they have no objects of their own.

#include "tclobj/objects/tclclass.h"

namespace pim {

class TclMenuEntry {
public:
    static void registerMenuEntryClass();
    static void registerMenuButtonClass();
    // "accelerator" of push and check buttons.
    static int acceleratorMember(TclObject *object, int argc, const char **argv);
};

class MsMenuButton;
class MsMenuEntry;
// The cast functions: 210036 without such an object, 210037 for another class.
MsMenuEntry *getMenuEntry(const char *name);
MsMenuButton *getMenuButton(const char *name);

}  // namespace pim
