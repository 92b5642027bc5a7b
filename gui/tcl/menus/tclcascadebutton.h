#pragma once

// The Tcl class "CascadeButton": a menu item that opens the Menu made under it.

#include "gui/menus/mscascadebutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCascadeButton : public MsCascadeButton, public TclObject {
public:
    TclCascadeButton(TclClass *cls, const char *path, MsMenu *menu, const String &name)
        : MsCascadeButton(menu, name), TclObject(cls, path)
    {}
    ~TclCascadeButton() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerCascadeButtonClass();
    static TclClass *tclClass;
};

}  // namespace pim
