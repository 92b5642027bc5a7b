/*
 * Lets Tcl call handlers that take C strings. Tcl calls the trampoline with the record made at
 * registration; it opens a ProgramCommandScope, converts the words and runs the handler inside the
 * exception boundary.
 */
#include "tclobj/objects/programcommand.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclexception.h"

#include <iterator>

namespace pim {

namespace {

struct ProgramCommand {
    ProgramCommandProc proc;
    ClientData clientData;
};

int programCommandTrampoline(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    auto *command = static_cast<ProgramCommand *>(data);
    ProgramCommandScope scope(objc, objv);
    return exceptionBoundary([&] {
        WordVector words(objc, objv);
        return command->proc(command->clientData, interp, objc, words.words());
    });
}

// Tcl calls this when the command goes away; it frees the record but not the clientData inside it.
void deleteProgramCommand(ClientData data)
{
    delete static_cast<ProgramCommand *>(data);
}

}  // namespace

int failureOfException()
{
    return TclException(10000).raise();
}

WordVector::WordVector(int objc, Tcl_Obj *const objv[], int extra) : words_(small_)
{
    // The 1 is for the closing null: with no extra, 15 words fit small_ and 16 need large_.
    if (objc + extra + 1 > static_cast<int>(std::size(small_))) {
        large_.resize(static_cast<std::size_t>(objc + extra + 1));
        words_ = large_.data();
    }
    // The first extra slots stay unset for the caller to fill.
    for (int index = 0; index < objc; ++index) words_[index + extra] = Tcl_GetString(objv[index]);
    words_[objc + extra] = nullptr;
}

Tcl_Command createProgramCommand(Tcl_Interp *interp, const char *name, ProgramCommandProc proc, ClientData clientData)
{
    return Tcl_CreateObjCommand(interp, name, programCommandTrampoline, new ProgramCommand{proc, clientData},
                                deleteProgramCommand);
}

}  // namespace pim
