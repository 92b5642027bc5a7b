#pragma once

// The Tcl class "MenuPushButton": a menu command, firing "activated" when chosen.

#include "gui/menus/msmenupushbutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuPushButton : public MsMenuPushButton, public TclObject {
public:
    TclMenuPushButton(TclClass *cls, const char *path, MsMenu *menu, const String &name)
        : MsMenuPushButton(menu, name), TclObject(cls, path)
    {}
    ~TclMenuPushButton() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    void activated() override;

    static void registerMenuPushButtonClass();
    static TclClass *tclClass;
};

}  // namespace pim
