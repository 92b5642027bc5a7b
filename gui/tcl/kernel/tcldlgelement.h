#pragma once

namespace pim {

// The abstract Tcl class "DlgElement".
void registerDlgElementClass();

}  // namespace pim
