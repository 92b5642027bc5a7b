#pragma once

// The Tcl class "TemplateDialog": a template dialog of a main window (.main.d) whose work
// element the script makes inside it.

namespace pim {

void registerTemplateDialogClass();

}  // namespace pim
