#pragma once

// Template expansion into text sections:
//   expand_text <section> <text> ?nocontext | name value ...?
//   expand_file <section> <file> ?nocontext | name value ...?
// copy the template into the section, replacing "~$var" by the variable's value and
// "~[command]" by the command's result; "\~" and "\\" write "~" and "\". With context words the
// template sees a fresh variable scope holding only the given variables. While a template is
// expanded, the variable current_section names the section.
//   get <varName> ?default?
// reads a variable, giving the default (or nothing) when it is not set.

#include <tcl.h>

namespace pim {

class TextSection;

// Writes the template into the section; a failing substitution stops it with Tcl's error.
int expandText(Tcl_Interp *interp, TextSection &section, const char *templateText);

int expandTextCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int expandFileCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int getCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The command through which a template with context words runs in a scope of its own.
void registerTemplateScopeCommand(Tcl_Interp *interp);

}  // namespace pim
