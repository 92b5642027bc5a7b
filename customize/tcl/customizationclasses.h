#pragma once

namespace pim {

// The Tcl classes of the customisation, each super class before its subclasses; once, by the
// binding group extGui.
void registerCustomizationClasses();

// The registrar of a row whose classes live in a library above this one (the customised menus
// of the toolkit module): set before the group runs the table. False for a name the table
// does not hold.
bool setCustomizationClassRegistrar(const char *name, void (*registrar)());

}  // namespace pim
