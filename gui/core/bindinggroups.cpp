/*
 * Registers families of Tcl commands, each at most once, from one table indexed by BindingGroup.
 * The command line's names become bits of a set, and a script's request arrives through a Tcl
 * command carrying the group's number; both ways end in registerGroup. Subsystems must add their
 * steps before their group is registered, since the table's flag then stops further runs.
 */
#include "gui/core/bindinggroups.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/reports/querycommands.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/tclmessages.h"
#include "tclobj/objects/zltclglobs.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace pim {

namespace {

struct Group {
    const char *name;  // the "-b" value
    const char *command;  // the Tcl command that registers it on demand
    std::vector<BindingGroup> includes;
    std::vector<BindingGroups::Step> steps;
    bool registered = false;
};

// The order of the table is the order in which selected groups are registered. Groups whose
// subsystems are not built yet have no steps of their own.
Group groups[GROUP_COUNT] = {
    {"gui", "PimRegister::gui", {}, {}},  // the toolkit's Tcl classes, added by the application
    {"repository", "PimRegister::repository", {}, {}},
    {"extGui", "PimRegister::extGui", {GUI_GROUP, REPOSITORY_GROUP}, {}},
    {"semantic", "PimRegister::semanticModel", {REPOSITORY_GROUP}, {}},
    {"lock", "PimRegister::lockServer", {REPOSITORY_GROUP}, {}},
    {"report", "PimRegister::reportWriter", {}, {registerQueryCommands}},  // query, osort, flatten, QueryObject
};

int groupCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // The client data is the group's number itself, not a pointer; registerGroupCommands packs it
    // the same way.
    auto group = static_cast<BindingGroup>(reinterpret_cast<std::intptr_t>(clientData));
    if (objc != 1) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::wrongWordCount) << Tcl_GetString(objv[0]) << "";
        return returnTclError();
    }
    BindingGroups::registerGroup(group);
    // Steps return nothing, so a failure is seen only through the messages the handler holds.
    if (ExceptionHandler::current()->count() > 0) return returnTclError();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

}  // namespace

// Adds to the set and leaves it unchanged for an unknown name. The match is case-sensitive, and
// the bit is the table position: "lock" at index 4 adds 16.
bool BindingGroups::select(const char *name, GroupSet &selected)
{
    if (std::strcmp(name, "all") == 0) {
        selected |= allGroups;
        return true;
    }
    for (int group = 0; group < GROUP_COUNT; ++group)
        if (std::strcmp(name, groups[group].name) == 0) {
            selected |= 1u << group;
            return true;
        }
    return false;
}

void BindingGroups::registerBindingGroups(GroupSet selected)
{
    registerGroupCommands(ZlTclGlobs::interp);
    for (int group = 0; group < GROUP_COUNT; ++group)
        if (selected & (1u << group)) registerGroup(static_cast<BindingGroup>(group));
}

void BindingGroups::registerGroupCommands(Tcl_Interp *interp)
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        Tcl_CreateObjCommand(interp, groups[group].command, groupCommand,
                             reinterpret_cast<ClientData>(static_cast<std::intptr_t>(group)), nullptr);
}

// Included groups come first, so extGui runs gui and repository before its own steps. The flag is
// set only at the end, so the includes must not form a cycle, which would recurse without end.
void BindingGroups::registerGroup(BindingGroup group)
{
    Group &entry = groups[group];
    if (entry.registered) return;
    for (BindingGroup included : entry.includes) registerGroup(included);
    for (Step step : entry.steps) step();
    entry.registered = true;
}

bool BindingGroups::isRegistered(BindingGroup group)
{
    return groups[group].registered;
}

void BindingGroups::addStep(BindingGroup group, Step step)
{
    // A step added once the group is registered is stored but not run.
    groups[group].steps.push_back(step);
}

}  // namespace pim
