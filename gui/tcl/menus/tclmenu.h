#pragma once

// The Tcl class "Menu": the entries of a menu-bar button's drop-down or of a cascade button's
// sub-menu, made under either.

#include "gui/menus/msmenu.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenu : public MsMenu, public TclObject {
public:
    TclMenu(TclClass *cls, const char *path, MsMenuBarButton *owner, const String &name)
        : MsMenu(owner, name), TclObject(cls, path)
    {}
    TclMenu(TclClass *cls, const char *path, MsCascadeButton *owner, const String &name)
        : MsMenu(owner, name), TclObject(cls, path)
    {}
    ~TclMenu() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerMenuClass();
    static TclClass *tclClass;
};

// The cast function: 210036 without such an object, 210037 for another class.
MsMenu *getMenu(const char *name);

}  // namespace pim
