/*
 * Checks the words of a registry call, runs the one store operation they name and turns its error
 * code into a Tcl error. The checks go from the general to the particular, word count, root,
 * sub-command and then that sub-command's exact count, so that the later reads of argv stay within
 * bounds. A store object is made for each call and nothing is kept between calls. The logdrives
 * command shares only the registration and result helpers with this.
 */
#include "tclobj/commands/registrycommand.h"

#include "platform/logicaldrives.h"
#include "platform/registrystore.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <cerrno>

#include <string>
#include <string_view>

namespace pim {

namespace {

struct SubCommand {
    // The count includes the command word itself: "registry get root key name" is 5.
    const char *name;
    int words;
    int wrongCountMessage;
};

constexpr SubCommand subCommands[] = {
    {"get", 5, tclmessages::registryGetUsage},
    {"set", 6, tclmessages::registrySetUsage},
    {"create", 4, tclmessages::registryCreateUsage},
    {"delete", 4, tclmessages::registryDeleteUsage},
};

int storeFailure(int code)
{
    // One code covers two limits, the length of a name and the depth of a key, so the message
    // states both.
    if (code == ENAMETOOLONG)
        return (TclException(tclmessages::registryKeyTooLong) << static_cast<unsigned>(RegistryStore::maxNameLength)
                                                              << static_cast<unsigned>(RegistryStore::maxDepth))
            .raise();
    return (TclException(tclmessages::registryFailure) << RegistryStore::errorText(code).c_str()).raise();
}

// 210068 names what was wrong: the number of words, or the sub-command.
int wrongUse(int messageNumber, const char *argument)
{
    // The inner message is never raised; only its text is used, as the argument of the usage
    // message.
    Message fault(ERROR, messageNumber);
    fault << argument;
    return (TclException(tclmessages::registryUsage) << fault.text()).raise();
}

// "\"<name>\"" as the command was typed, for logdrives' own results.
std::string quotedName(const char *name)
{
    return std::string("\"") + name + "\"";
}

}  // namespace

int registryCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // Guarantees that argv[1] to argv[3] exist. A "get" with four words passes here and is caught
    // by its own count below.
    if (argc < 4 || argc > 6) return wrongUse(tclmessages::registryWordCount, std::to_string(argc).c_str());
    std::string_view root = argv[2];
    if (!RegistryStore::isRootName(argv[2])) return (TclException(tclmessages::notARootKey) << argv[2]).raise();
    const SubCommand *command = nullptr;
    for (const SubCommand &candidate : subCommands)
        if (std::string_view(argv[1]) == candidate.name) command = &candidate;
    if (!command) return wrongUse(tclmessages::registrySubCommand, argv[1]);
    if (argc != command->words) return TclException(command->wrongCountMessage).raise();

    RegistryStore store(RegistryStore::defaultDirectory());
    std::string_view key = argv[3];
    int failure = 0;
    // Leaves an empty result for set, create and delete, which store none of their own.
    Tcl_ResetResult(interp);
    if (command->name == std::string_view("get")) {
        RegistryStore::Value value;
        failure = store.getValue(root, key, argv[4], value);
        // The read itself succeeded, but a value of another kind has no text to hand to the
        // script.
        if (!failure && value.kind != RegistryStore::Kind::String)
            return (TclException(tclmessages::registryFailure) << "no string type as result").raise();
        if (!failure) setTclResult(value.text);
    } else if (command->name == std::string_view("set")) {
        RegistryStore::Value value;
        value.text = argv[5];
        failure = store.setValue(root, key, argv[4], value);
    } else if (command->name == std::string_view("create")) {
        failure = store.createKey(root, key);
    } else {
        failure = store.deleteKey(root, key);
    }
    return failure ? storeFailure(failure) : TCL_OK;
}

int logdrivesCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 1) {
        setTclResult("wrong # args: should be " + quotedName(argv[0]));
        return TCL_ERROR;
    }
    std::vector<std::string> drives = LogicalDrives::list();
    // An empty list counts as failure, so a successful call returns at least one drive.
    if (drives.empty()) {
        setTclResult(quotedName(argv[0]) + " failed.");
        return TCL_ERROR;
    }
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (const std::string &drive : drives)
        Tcl_ListObjAppendElement(interp, list, Tcl_NewStringObj(drive.data(), static_cast<int>(drive.size())));
    // The interpreter takes the only reference to the new list, so nothing has to be released
    // here.
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

void registerRegistryCommand(Tcl_Interp *interp)
{
    createProgramCommand(interp, "registry", registryCommand);
}

void registerLogdrivesCommand(Tcl_Interp *interp)
{
    createProgramCommand(interp, "logdrives", logdrivesCommand);
}

}  // namespace pim
