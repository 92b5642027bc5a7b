#pragma once

// The editor's share of the "extGui" binding group: the Tcl classes of the drawing areas, the
// diagram editor areas, the version tree and the diagram snapshots, superclasses first.

namespace pim {

void registerExtGuiClasses();

}  // namespace pim
