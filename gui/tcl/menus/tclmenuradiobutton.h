#pragma once

// The Tcl class "MenuRadioButton": a check item of a MenuArbiter's group; choosing it fires the
// group's "currentButtonChanged", then its own "stateChanged".

#include "gui/menus/msmenuradiobutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuRadioButton : public MsMenuRadioButton, public TclObject {
public:
    TclMenuRadioButton(TclClass *cls, const char *path, MsMenu *menu, const String &name, MsMenuArbiter *group)
        : MsMenuRadioButton(menu, name, group), TclObject(cls, path)
    {}
    ~TclMenuRadioButton() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    void stateChanged() override;

    static void registerMenuRadioButtonClass();
    static TclClass *tclClass;
};

}  // namespace pim
