#pragma once

// The Tcl classes "EntryDialog" ("message", "entry", "modal"; events okPressed, cancelPressed,
// textModified, helpPressed) and "LoginDialog" (the same through its superclass), made for a
// main window (.main.e). Their popUp returns at once; the answer comes as events.

namespace pim {

void registerEntryDialogClass();
void registerLoginDialogClass();

}  // namespace pim
