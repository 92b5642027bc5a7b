#pragma once

// The Tcl class "TreePrintOut" {PrintOut}: the print-out of a tree area, made with the area
// object's name («TreePrintOut new <area>»: 210036 for no object of the name, 210037 naming
// "TreeArea" for another; nothing made then). It declares the method "printInfoBox".

namespace pim {

// A registration list of its own, the extGui group's after the print classes.
void registerTreePrintOutClass();

}  // namespace pim
