#pragma once

namespace pim {

// The abstract Tcl class "DlgContainer".
void registerDlgContainerClass();

}  // namespace pim
