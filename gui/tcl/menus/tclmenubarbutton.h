#pragma once

// The Tcl class "MenuBarButton": a title of the menu bar with its drop-down.

#include "gui/menus/msmenubarbutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuBarButton : public MsMenuBarButton, public TclObject {
public:
    TclMenuBarButton(TclClass *cls, const char *path, MsMenuBar *bar, const String &name)
        : MsMenuBarButton(bar, name), TclObject(cls, path)
    {}
    ~TclMenuBarButton() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerMenuBarButtonClass();
    static TclClass *tclClass;
};

// The cast function: 210036 without such an object, 210037 for another class.
MsMenuBarButton *getMenuBarButton(const char *name);

}  // namespace pim
