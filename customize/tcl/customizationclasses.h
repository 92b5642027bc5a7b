#pragma once

namespace pim {

// The Tcl classes of the customisation, each super class before its subclasses; once, by the
// binding group extGui.
void registerCustomizationClasses();

}  // namespace pim
