#pragma once

// The Tcl class "MenuBar": the menu bar of a main window (.main.bar).

#include "gui/menus/msmenubar.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMenuBar : public MsMenuBar, public TclObject {
public:
    TclMenuBar(TclClass *cls, const char *path, MsMainWindow *window, const String &name)
        : MsMenuBar(window, name), TclObject(cls, path)
    {}
    ~TclMenuBar() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerMenuBarClass();
    static TclClass *tclClass;
};

// The cast function: 210036 without such an object, 210037 for another class.
MsMenuBar *getMenuBar(const char *name);

}  // namespace pim
