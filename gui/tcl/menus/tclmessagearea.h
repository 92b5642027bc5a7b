#pragma once

// The Tcl class "MessageArea": the status line of a main window.

#include "gui/menus/msmessagearea.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMessageArea : public MsMessageArea, public TclObject {
public:
    TclMessageArea(TclClass *cls, const char *path, MsMainWindow *window, const String &name)
        : MsMessageArea(window, name), TclObject(cls, path)
    {}
    ~TclMessageArea() override { callDestructor(); }

    void *castTo(const std::type_info &type) override;

    static void registerMessageAreaClass();
    static TclClass *tclClass;
};

}  // namespace pim
