// The entry of the toolkit module that the program loads on first use.

#include "gui/core/guimodule.h"
#include "gui/tcl/kernel/tclguitoolkit.h"

extern "C" __attribute__((visibility("default"))) pim::GuiToolkitMaker pimGuiToolkitMaker()
{
    return pim::TclGuiToolkit::make;
}
