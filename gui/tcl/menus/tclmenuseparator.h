#pragma once

// The Tcl class "MenuSeparator": a line between menu entries.

#include "gui/menus/msmenuseparator.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuSeparator : public MsMenuSeparator, public TclObject {
public:
    TclMenuSeparator(TclClass *cls, const char *path, MsMenu *menu, const String &name)
        : MsMenuSeparator(menu, name), TclObject(cls, path)
    {}
    ~TclMenuSeparator() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerMenuSeparatorClass();
    static TclClass *tclClass;
};

}  // namespace pim
