#pragma once

namespace pim {

// The abstract Tcl class "GuiElement".
void registerGuiElementClass();

}  // namespace pim
