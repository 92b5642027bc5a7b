#pragma once

// The Tcl class "TemplateDialog": a template dialog of a main window (.main.d) whose work
// element the script makes inside it.

namespace pim {

class TclObject;

void registerTemplateDialogClass();
// The delete function of template dialogs: hidden at once, destroyed by the loop.
void destroyTemplateDialog(TclObject *object);

}  // namespace pim
