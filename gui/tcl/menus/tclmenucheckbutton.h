#pragma once

// The Tcl class "MenuCheckButton": an on/off menu item, firing "stateChanged" when chosen.

#include "gui/menus/msmenucheckbutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuCheckButton : public MsMenuCheckButton, public TclObject {
public:
    TclMenuCheckButton(TclClass *cls, const char *path, MsMenu *menu, const String &name)
        : MsMenuCheckButton(menu, name), TclObject(cls, path)
    {}
    ~TclMenuCheckButton() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    void stateChanged() override;

    static void registerMenuCheckButtonClass();
    static TclClass *tclClass;
};

}  // namespace pim
