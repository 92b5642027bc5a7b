#pragma once

// The registration steps of the script extensions (configuration, paths, messages, templates,
// text sections, containers, files and processes), each run by the interpreter holder at its
// place in the start-up order.

#include <tcl.h>

namespace pim {

// location
void registerLocationCommand(Tcl_Interp *interp);
// q5_path_name, args_file, q5_var, q5_msg, versionInfo, path_name, expand_file, expand_text
void registerConfigurationAndTemplateCommands(Tcl_Interp *interp);
// the classes TextSection, List and Dictionary
void registerContainerClasses(Tcl_Interp *interp);
// the BasicFS:: commands and the class Q5Login with its commands
void registerFileSystemAndLoginCommands(Tcl_Interp *interp);
// system, mkdir, rmdir, unlink and get
void registerProcessAndFileListCommands(Tcl_Interp *interp);

}  // namespace pim
