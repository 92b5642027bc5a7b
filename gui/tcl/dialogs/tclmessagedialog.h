#pragma once

// The Tcl classes of the message boxes: "MessageDialog" (abstract, "message") and the six
// kinds made for a main window (.main.q), each firing the events of the buttons it offers.

namespace pim {

class TclObject;

void registerMessageDialogClass();
void registerInfoDialogClass();
void registerWarningDialogClass();
void registerYesNoWarningDialogClass();
void registerErrorDialogClass();
void registerFatalDialogClass();
void registerQuestionDialogClass();

// The delete function of dialogs with a modal loop: while their popUp runs they go when it
// returns; otherwise at once.
void destroyModalDialog(TclObject *object);

}  // namespace pim
