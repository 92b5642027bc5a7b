#pragma once

// The Tcl class "ListDialog" ("message", "selectionPolicy", "selectedSet", "selectedIndexSet",
// "entrySet", "rowCount", "modal" and the list's scrolling and clipboard methods; events
// okPressed, cancelPressed, selectionChanged, helpPressed), made for a main window (.main.l).
// Its popUp returns at once; the answer comes as events.

namespace pim {

void registerListDialogClass();

}  // namespace pim
