#pragma once

// The window-system half of the application: the Qt application, its windows, message loop and
// Tcl classes. The program reaches it only through this interface, so that Qt is loaded when a
// script first needs the toolkit and not before.

#include "foundation/text/string.h"

#include <memory>

namespace pim {

class GuiToolkit {
public:
    virtual ~GuiToolkit() = default;

    // The start-up splash over the main window, when the script word names the desktop script.
    virtual void showSplash(int argc, const char *const *argv) = 0;
    // Runs the message loop with the chosen main window; the exit status.
    virtual int run() = 0;
    // The "gui" binding group: the toolkit's Tcl classes and the Tcl messenger.
    virtual void registerGuiClasses() = 0;
    // The "extGui" group's classes of the module (the editor's areas); none in a toolkit made
    // without them.
    virtual void registerExtGuiClasses() = 0;

    // True when the word's base name, without extension and in any case, is "desk".
    static bool isDeskScript(const char *scriptWord);
};

// Makes the toolkit's application part with the application's name and the program's name.
using GuiToolkitMaker = std::unique_ptr<GuiToolkit> (*)(const String &name, const char *programName);

}  // namespace pim
