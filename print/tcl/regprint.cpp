/*
 * Pairs each Tcl class name with the function that registers it and hands the whole table to
 * registerGuiClassRows in one call; a new class needs a row below its superclass's.
 */
#include "print/tcl/regprint.h"

#include "gui/tcl/kernel/guiclasses.h"
#include "print/tcl/tcldiagramprintouts.h"
#include "print/tcl/tclgrdevice.h"
#include "print/tcl/tclprinter.h"
#include "print/tcl/tclprintout.h"

#include <iterator>

namespace pim {

namespace {

// In registration order, superclasses before their subclasses.
const GuiClassRow printClasses[] = {
    {"Printer", TclPrinter::registerClass},
    {"PrintOut", registerPrintOutClass},
    {"DiagramPrintOut", registerDiagramPrintOutClass},
    {"CADPrintOut", registerCADPrintOutClass},
    {"CCDPrintOut", registerCCDPrintOutClass},
    {"CODPrintOut", registerCODPrintOutClass},
    {"DFDPrintOut", registerDFDPrintOutClass},
    {"ETDPrintOut", registerETDPrintOutClass},
    {"MGDPrintOut", registerMGDPrintOutClass},
    {"STDPrintOut", registerSTDPrintOutClass},
    {"UCDPrintOut", registerUCDPrintOutClass},
    {"GrDevice", TclGrDevice::registerClass},
};

}  // namespace

void registerPrintClasses()
{
    // The count is taken from the array, so an added row needs no other change here.
    registerGuiClassRows(printClasses, int(std::size(printClasses)));
}

}  // namespace pim
