/*
 * Turns the rows of a command table into Tcl commands that share one procedure. The address of a
 * row travels as client data, so a call finds its word limits, operation and usage message there.
 * After the operation has run, messages it raised outweigh the status it returned.
 */
#include "tclobj/commands/countedcommand.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"

namespace pim {

namespace {

template <WrongCountDetail detail>
int countedCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv)
{
    const auto *command = static_cast<const CountedCommand *>(clientData);
    const int count = argc - 1;
    if (count < command->minWords || count > command->maxWords) {
        if (command->usage) return TclException(command->usage).raise();
        wrongArgsError(argv[0], detail == WrongCountDetail::firstArgument && count > 0 ? argv[1] : "");
        return returnTclError();
    }
    // Set before the operation runs, so that only messages of this call count; with one raised,
    // even TCL_OK becomes an error.
    const MessageMark mark;
    const int status = command->operation(interp, count, argv + 1);
    // The foundation says why an operation failed in the messages it raised; a conversion that
    // failed left Tcl's own words in the result.
    if (mark.raised()) return returnTclError();
    // Reached without messages: TCL_ERROR here leaves Tcl's own text in place.
    return status;
}

}  // namespace

void createCountedCommands(Tcl_Interp *interp, std::span<const CountedCommand> commands, WrongCountDetail detail)
{
    ProgramCommandProc procedure = detail == WrongCountDetail::firstArgument
                                       ? countedCommand<WrongCountDetail::firstArgument>
                                       : countedCommand<WrongCountDetail::none>;
    for (const CountedCommand &command : commands)
        createProgramCommand(interp, command.name, procedure, const_cast<CountedCommand *>(&command));
}

}  // namespace pim
