#pragma once

// The printing share of the "extGui" binding group: the Tcl classes of printing, superclasses
// first.

namespace pim {

void registerPrintClasses();

}  // namespace pim
