#pragma once

// The scripting application of a test program, made once with the "gui" group and the fixture
// class registered, and a way to run scripts in its interpreter.

#include "gui/core/tclguiapplication.h"
#include "gui/tcl/kernel/guibinding.h"

#include <string>

namespace pim {

TclGuiApplication &scriptApplication();

// The result of the script, or "error: " and the error's result.
std::string evalScript(const char *script);

// Shows the main window of that name offscreen at that size, set up.
void showMainWindow(const char *name, int width, int height);
// After the pending events: the global "events" the test's scripts append to, emptied.
std::string takeEvents();

// The toolkit part of the object of that Tcl name, or null.
template <class T> T *part(const char *name)
{
    return toolkitPart<T>(TclObject::find(name, 0));
}

}  // namespace pim
