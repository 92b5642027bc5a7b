#pragma once

// The Tcl class "ToolBar": the tool bar of a main window, its buttons set from menu buttons.

#include "gui/menus/mstoolbar.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclToolBar : public MsToolBar, public TclObject {
public:
    TclToolBar(TclClass *cls, const char *path, MsMainWindow *window, const String &name)
        : MsToolBar(window, name), TclObject(cls, path)
    {}
    ~TclToolBar() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerToolBarClass();
    static TclClass *tclClass;
};

// The cast function: 210036 without such an object, 210037 for another class.
MsToolBar *getToolBar(const char *name);

}  // namespace pim
