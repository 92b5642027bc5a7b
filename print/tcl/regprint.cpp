#include "print/tcl/regprint.h"

#include "gui/tcl/kernel/guiclasses.h"
#include "print/tcl/tclgrdevice.h"

#include <iterator>

namespace pim {

namespace {

// In registration order; the classes still to be built have no registrar yet.
const GuiClassRow printClasses[] = {
    {"GrDevice", TclGrDevice::registerClass},
    {"Printer", nullptr},
    {"PrintOut", nullptr},
};

}  // namespace

void registerPrintClasses()
{
    registerGuiClassRows(printClasses, int(std::size(printClasses)));
}

}  // namespace pim
