#pragma once

// The Tcl class "SelectionDialog" ("message", "text", "entrySet", "rowCount", "modal"; events
// okPressed, cancelPressed, selectionChanged, textModified, helpPressed), made for a main
// window (.main.s). Its popUp returns at once; the answer comes as events.

namespace pim {

void registerSelectionDialogClass();

}  // namespace pim
