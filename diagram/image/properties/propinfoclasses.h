#pragma once

// The Tcl classes of the property information, "PIProperty", "PIPropItemRef" and "PIPropInfo",
// registered in that order by the binding group extGui (which registers once per interpreter).

namespace pim {

void registerPropInfoClasses();

}  // namespace pim
