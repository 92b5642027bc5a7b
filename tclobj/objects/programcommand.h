#pragma once

// The adapter between Tcl's object commands and the program's handlers, which take their words
// as C strings, in the style of Tcl's own C sources.

#include "tclobj/objects/zltclglobs.h"

#include <vector>

namespace pim {

// Runs a command's work so that no C++ exception leaves it for Tcl: an exhausted memory or any
// other exception becomes the numbered message 10000 and a Tcl error.
int failureOfException();
template <class Work> int exceptionBoundary(Work &&work)
{
    try {
        return work();
    } catch (...) {
        return failureOfException();
    }
}

// A string-argument command procedure in the style of the program's handlers.
using ProgramCommandProc = int (*)(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

// Registers a program command: the words arrive as C strings, and the collector knows the
// command and its words while it runs.
Tcl_Command createProgramCommand(Tcl_Interp *interp, const char *name, ProgramCommandProc proc,
                                 ClientData clientData = nullptr);

// The words of a command as C strings, on the stack for the usual short commands.
class WordVector {
public:
    WordVector(int objc, Tcl_Obj *const objv[], int extra = 0);
    const char **words() { return words_; }

private:
    const char *small_[16];
    std::vector<const char *> large_;
    const char **words_;
};

}  // namespace pim
