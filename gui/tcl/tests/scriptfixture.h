#pragma once

// The scripting application of a test program, made once with the "gui" group and the fixture
// class registered, and a way to run scripts in its interpreter.

#include "gui/tcl/tclguiapplication.h"

#include <string>

namespace pim {

TclGuiApplication &scriptApplication();

// The result of the script, or "error: " and the error's result.
std::string evalScript(const char *script);

}  // namespace pim
