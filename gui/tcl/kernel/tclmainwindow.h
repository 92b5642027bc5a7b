#pragma once

// The Tcl class "MainWindow": a main window made under a top-level path (.main), firing
// "firstExposed" and "closed".

#include "gui/kernel/msmainwindow.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclMainWindow : public MsMainWindow, public TclObject {
public:
    TclMainWindow(TclClass *cls, const char *path, const String &name) : MsMainWindow(name), TclObject(cls, path) {}
    ~TclMainWindow() override;

    void *castTo(const std::type_info &type) override;

    void closed() override;
    void firstExposed() override;

    static void registerMainWindowClass();
    static TclClass *tclClass;
};

}  // namespace pim
