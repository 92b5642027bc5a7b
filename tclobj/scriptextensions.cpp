/*
 * Makes the script extensions known to a Tcl interpreter, in five groups that can be registered
 * separately. Most entries tie a command name to its C++ function through createProgramCommand;
 * the containers, the template scope, the basic file system commands and the login class have
 * registration functions of their own.
 */
#include "tclobj/scriptextensions.h"

#include "tclobj/configurationcommands.h"
#include "tclobj/filesystemcommands.h"
#include "tclobj/programcommand.h"
#include "tclobj/tcldictionary.h"
#include "tclobj/tcllist.h"
#include "tclobj/tcltextsection.h"
#include "tclobj/templateexpansion.h"

namespace pim {

void registerLocationCommand(Tcl_Interp *interp)
{
    createProgramCommand(interp, "location", locationCommand);
}

void registerConfigurationAndTemplateCommands(Tcl_Interp *interp)
{
    // The strings are the names scripts call, so changing one breaks the scripts that use it.
    createProgramCommand(interp, "q5_path_name", q5PathNameCommand);
    createProgramCommand(interp, "args_file", argsFileCommand);
    createProgramCommand(interp, "q5_var", q5VarCommand);
    createProgramCommand(interp, "q5_msg", q5MsgCommand);
    createProgramCommand(interp, "versionInfo", versionInfoCommand);
    createProgramCommand(interp, "path_name", pathNameCommand);
    createProgramCommand(interp, "expand_file", expandFileCommand);
    createProgramCommand(interp, "expand_text", expandTextCommand);
    registerTemplateScopeCommand(interp);
}

// The interpreter goes unused because registerClass takes no argument; the parameter gives all
// five functions one signature.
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

void registerProcessAndFileListCommands(Tcl_Interp *interp)
{
    createProgramCommand(interp, "system", systemCommand);
    createProgramCommand(interp, "mkdir", mkdirCommand);
    createProgramCommand(interp, "rmdir", rmdirCommand);
    createProgramCommand(interp, "unlink", unlinkCommand);
    createProgramCommand(interp, "get", getCommand);
}

}  // namespace pim
