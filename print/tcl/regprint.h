#pragma once

// The printing share of the "extGui" binding group: the printer, the print-outs of the diagram
// kinds and the info box's device, superclasses first.

namespace pim {

void registerPrintClasses();

}  // namespace pim
