#pragma once

namespace pim {

// The abstract Tcl class "StandardDialog".
void registerStandardDialogClass();

}  // namespace pim
