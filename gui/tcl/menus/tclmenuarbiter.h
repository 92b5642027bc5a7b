#pragma once

// The Tcl class "MenuArbiter": the radio group that MenuRadioButtons name, firing
// "currentButtonChanged" when the user chooses one of them.

#include "gui/menus/msmenuarbiter.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuArbiter : public MsMenuArbiter, public TclObject {
public:
    TclMenuArbiter(TclClass *cls, const char *path, MsMenu *menu, const String &name)
        : MsMenuArbiter(menu, name), TclObject(cls, path)
    {}
    ~TclMenuArbiter() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    void currentButtonChanged() override;

    static void registerMenuArbiterClass();
    static TclClass *tclClass;
};

// The cast function: 210036 without such an object, 210037 for another class.
MsMenuArbiter *getMenuArbiter(const char *name);

}  // namespace pim
