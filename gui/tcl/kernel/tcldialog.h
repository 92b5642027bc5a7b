#pragma once

namespace pim {

// The abstract Tcl class "Dialog".
void registerDialogClass();

}  // namespace pim
