// The entry of the toolkit module that the program loads on first use: the toolkit, with the
// diagram editor's and printing's classes as the "extGui" group's own, and the customised menus
// installed in the customisation's registration, which the group runs next.

#include "customize/menus/menuclasses.h"
#include "diagram/editor/tcl/extguiclasses.h"
#include "gui/core/guimodule.h"
#include "gui/tcl/kernel/tclguitoolkit.h"
#include "print/tcl/docclasses.h"
#include "print/tcl/regprint.h"
#include "print/tcl/tcltreeprintout.h"

namespace {

void registerModuleClasses()
{
    pim::registerExtGuiClasses();
    pim::registerPrintClasses();
    pim::registerTreePrintOutClass();
    pim::registerDocClasses();
    pim::installCustomizedMenus();
}

std::unique_ptr<pim::GuiToolkit> makeToolkit(const pim::String &name, const char *programName)
{
    return std::make_unique<pim::TclGuiToolkit>(name, programName, registerModuleClasses);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) pim::GuiToolkitMaker pimGuiToolkitMaker()
{
    return makeToolkit;
}
