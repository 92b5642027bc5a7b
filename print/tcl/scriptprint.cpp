/*
 * Shares one flag and one list of put-off deletions among all ScriptPrint objects. The constructor
 * raises the flag, deleteFromScript queues while it is up, and the destructor lowers it and works
 * off the list. Nesting is not counted, so refuseNested has to be asked first.
 */
#include "print/tcl/scriptprint.h"

#include "foundation/messages/exceptionhandler.h"
#include "print/printmessages.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <utility>
#include <vector>

namespace pim {

namespace {

bool printing = false;
std::vector<std::pair<TclObject *, ObjectWatch>> &putOff()
{
    static std::vector<std::pair<TclObject *, ObjectWatch>> deletions;
    return deletions;
}

}  // namespace

ScriptPrint::ScriptPrint()
{
    printing = true;
}

ScriptPrint::~ScriptPrint()
{
    printing = false;
    // With the flag down and the list moved out, a deletion made by a destructor script runs at
    // once and cannot alter the list being walked.
    const auto deletions = std::move(putOff());
    putOff().clear();
    for (const auto &[object, watch] : deletions) {
        if (!watch.alive() || object->destroy() == TCL_OK) continue;
        returnTclError();
        reportBackgroundError();
    }
}

bool ScriptPrint::running()
{
    return printing;
}

int ScriptPrint::refuseNested(const char *object, const char *member)
{
    if (!printing) return 0;
    ExceptionHandler::current()->raise(ERROR, printmessages::printRunning) << object << member;
    return -1;
}

int ScriptPrint::deleteFromScript(TclObject &object)
{
    if (!printing) return object.destroy();
    putOff().emplace_back(&object, ObjectWatch(&object));
    return TCL_OK;
}

}  // namespace pim
