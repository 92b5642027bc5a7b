#pragma once

namespace pim {

// The Tcl classes of document outlines, "DocComponent" then "DocStructure"; the extGui group's.
void registerDocClasses();

}  // namespace pim
