#pragma once

// The commands through which scripts reach the configuration, the message catalogue, paths
// and the version:
//   location ?dir ?sub ...??            a directory path ("." without arguments)
//   path_name concat dir name ?ext?     a file path
//   path_name directory|base|file|type path
//   q5_path_name subdir file            a file of the installation
//   args_file list                      a new argument file holding the list, one per line
//   q5_var set|get|foreach|saveStatus|save|quill5UserEnv ...
//   q5_msg get number                   a catalogue text, placeholders unfilled
//   versionInfo majorVersion|minorVersion|maintVersion|dbmsInfo|versionLabel|dateLabel
// and the class Q5Login with Q5Login::getHomeDir, ::getRealName and ::getUserName.

#include <tcl.h>

namespace pim {

int locationCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int pathNameCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// q5_path_name, args_file, q5_var, q5_msg and versionInfo
void registerConfigurationCommands(Tcl_Interp *interp);

void registerQ5LoginClass(Tcl_Interp *interp);

}  // namespace pim
