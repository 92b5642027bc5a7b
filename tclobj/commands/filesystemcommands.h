#pragma once

// File-system and process commands:
//   BasicFS::<operation> ...        the foundation's file and directory operations (numbers as
//                                   results, -1 and the messages on failure)
//   unlink ?-nocomplain? fileList, rmdir ?-nocomplain? dirList, mkdir ?-path? dirList
//   system commandLine              runs a program and, unless the line ends in "&", waits
//                                   for it and returns its exit status

#include <tcl.h>

namespace pim {

void registerBasicFSCommands(Tcl_Interp *interp);

int unlinkCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int rmdirCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int mkdirCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int systemCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

}  // namespace pim
