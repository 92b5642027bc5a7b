#pragma once

namespace pim {

// The abstract Tcl class "GuiParent".
void registerGuiParentClass();

}  // namespace pim
