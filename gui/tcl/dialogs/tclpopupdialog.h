#pragma once

namespace pim {

// The abstract Tcl class "PopupDialog".
void registerPopupDialogClass();

}  // namespace pim
