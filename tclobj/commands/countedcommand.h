#pragma once

// Commands given as rows of a table: the name, how many words may follow it, the operation and
// the message of a wrong count. One procedure serves every row: it counts the words (210023, or
// the row's usage message, when they do not fit), runs the operation and turns the messages it
// raised into the Tcl error.
//
//     const CountedCommand commands[] = {{"BasicFS::makeFile", 1, 1, makeFile}, ...};
//     createCountedCommands(interp, commands, WrongCountDetail::none);
//     {"q5_msg", 2, 2, q5Msg, tclmessages::messageUsage}

#include <tcl.h>

#include <span>

namespace pim {

struct CountedCommand {
    // Gets the words after the command name; sets the result, or returns TCL_ERROR with Tcl's
    // message for an argument Tcl cannot convert, or with messages it raised.
    using Operation = int (*)(Tcl_Interp *interp, int count, const char **words);

    const char *name;
    int minWords;  // after the command name
    int maxWords;
    Operation operation;
    int usage = 0;  // the message of a wrong count, without words; 0 for 210023
};

// The maxWords of a command that takes any number of words.
inline constexpr int anyWordCount = 1 << 20;

// What message 210023 names after the command when the words do not fit.
enum class WrongCountDetail { none, firstArgument };

// The rows must live as long as the interpreter.
void createCountedCommands(Tcl_Interp *interp, std::span<const CountedCommand> commands, WrongCountDetail detail);

}  // namespace pim
