#pragma once

// The Tcl class "DrAreaPopUpMenu" {Object}: the context menu of one drawing area, made with the
// area's path as its parent path; scripts give it menu buttons and hear "poppedUp" each time it
// is about to open. A later menu for the same area takes its place.

namespace pim {

void registerDrAreaPopUpMenuClass();

}  // namespace pim
