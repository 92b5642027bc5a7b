/*
 * Ties script command names to their handlers and sets off the registration of the script classes,
 * grouped into functions that fit the start-up table's step signature. No state is kept here; what
 * a step leaves behind lives in the interpreter or with the registered classes.
 */
#include "tclobj/interpreter/scriptextensions.h"

#include "tclobj/commands/configurationcommands.h"
#include "tclobj/commands/filesystemcommands.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/commands/tcldictionary.h"
#include "tclobj/commands/tcllist.h"
#include "tclobj/reports/tcltextsection.h"
#include "tclobj/reports/templateexpansion.h"

namespace pim {

void registerLocationCommand(Tcl_Interp *interp)
{
    createProgramCommand(interp, "location", locationCommand);
}

void registerConfigurationAndTemplateCommands(Tcl_Interp *interp)
{
    registerConfigurationCommands(interp);
    createProgramCommand(interp, "path_name", pathNameCommand);
    createProgramCommand(interp, "expand_file", expandFileCommand);
    createProgramCommand(interp, "expand_text", expandTextCommand);
    registerTemplateScopeCommand(interp);
}

// The classes register without an interpreter argument; the unnamed parameter is there so that the
// function fits RegistrationStep::run.
void registerContainerClasses(Tcl_Interp *)
{
    TclTextSection::registerClass();
    TclList::registerClass();
    TclDictionary::registerClass();
}

void registerFileSystemAndLoginCommands(Tcl_Interp *interp)
{
    registerBasicFSCommands(interp);
    registerQ5LoginClass(interp);
}

// Creating a Tcl command replaces an earlier one of the same name, so moving this step within the
// table can change which handler a name reaches.
void registerProcessAndFileListCommands(Tcl_Interp *interp)
{
    createProgramCommand(interp, "system", systemCommand);
    createProgramCommand(interp, "mkdir", mkdirCommand);
    createProgramCommand(interp, "rmdir", rmdirCommand);
    createProgramCommand(interp, "unlink", unlinkCommand);
    createProgramCommand(interp, "get", getCommand);
}

}  // namespace pim
