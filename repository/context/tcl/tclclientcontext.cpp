/*
 * Makes client contexts usable from Tcl. A table maps each member name to a ClientContext method
 * or a small adapter, with templates reading the words and writing the result; members with
 * optional or variable words parse argv themselves. Registration also installs two factories,
 * through which ClientContext makes contexts and level paths that are Tcl objects as well. Those
 * factories look at the class pointers when called, so what they make depends on whether the
 * classes are registered by then.
 */
#include "repository/context/tcl/tclclientcontext.h"

#include "repository/context/tcl/tclclcontextsubscriber.h"
#include "repository/context/tcl/tcllevelpath.h"
#include "repository/context/tcl/tclmembers.h"
#include "repository/context/tcl/wrapperclassnames.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/objects/tclclass.h"
#include "repository/context/contextmessages.h"

#include <optional>

namespace pim {

using namespace contextmessages;

// Null until registerClass has run; makeScriptContext tests it for that reason.
TclClass *TclClientContext::tclClass = nullptr;

namespace {

using TextChange = int (ClientContext::*)(const String &);

// Turns the out parameter into a return value that TextResult can write. Nothing the call may
// return is looked at here, so a text it leaves unfilled reaches the script as an empty result.
String customFileContents(ClientContext &context, const String &name, const String &type, const String &location)
{
    String contents;
    context.getCustomFileContents(name, type, location, contents);
    return contents;
}

// The same adapter for a given level; its parameters follow the order of the words in the member
// table.
String customFileContentsAt(ClientContext &context, int level, const String &name, const String &type,
                            const String &location)
{
    String contents;
    context.getCustomFileContentsAt(level, name, type, location, contents);
    return contents;
}

// Six separate parameters, because each word of the command is read as a handle of its own class.
// They are gathered in level order, corporate down to file version, and the path named by the
// script is filled in place, so the script gets only the integer answer.
int buildPathInto(ClientContext &context, LevelPath *path, Corporate corporate, Project project,
                  ConfigVersion configVersion, PhaseVersion phaseVersion, SystemVersion systemVersion,
                  FileVersion fileVersion)
{
    return context.buildPath(*path, {corporate, project, configVersion, phaseVersion, systemVersion, fileVersion});
}

// customFileExists name type location ?searchInstallation?: the flag is 1 when left out.
int customFileExists(TclObject *object, int argc, const char **argv)
{
    // argv holds the object and the member name first, so 5 means name, type and location, and 6
    // adds the flag.
    if (argc != 5 && argc != 6) return wrongArgsError(argv[0], argv[1]);
    int alsoInstallation = 1;
    // A flag that is not an integer ends the call before the context is asked.
    if (argc == 6 && !IntWord::read(argv[5], alsoInstallation)) return TCL_ERROR;
    IntResult::write(object, partOf<ClientContext>(object).customFileExists(String(argv[2]), String(argv[3]),
                                                                            String(argv[4]), alsoInstallation));
    return memberStatus();
}

// The level of a path's first object: 1 corporate to 6 file version, by the first class it
// narrows to; nothing for the nil object and any other class.
std::optional<int> firstLevelOf(const ORB_object &object)
{
    // One probe serves all the levels, since each attempt fills its own slot. A slot that stays
    // null means the object is not of that level's class.
    LevelHandles probe;
    // Runs from the top down, so the highest matching level wins. A phase version fails at 1, 2
    // and 3 and is answered as 4.
    for (int level = 1; level <= LevelPath::deepest; ++level) {
        probe.put(level, object);
        if (!probe.at(level).isNull()) return level;
    }
    return std::nullopt;
}

// createPath ?object ...?: the objects fill the levels from the first one's level on; the
// levels above it are the context's own.
int createPath(TclObject *object, int argc, const char **argv)
{
    // At most one object for each level, after the object and member name: with six levels, argc
    // may reach 8.
    if (argc > 2 + LevelPath::deepest) return wrongArgsError(argv[0], argv[1]);
    LevelHandles given;
    // Without objects, given stays empty and the whole path comes from the context.
    if (argc > 2) {
        RepositoryObject first;
        // The first word is read here only to find the starting level; the loop below reads it
        // again and stores it.
        if (!ObjectWord<RepositoryObject>::read(argv[2], first)) return TCL_ERROR;
        const std::optional<int> start = firstLevelOf(ORB_object(first));
        if (!start) return TCL_ERROR;
        // Level and word advance together. With a project as the first of three objects, words 2,
        // 3 and 4 fill levels 2, 3 and 4.
        for (int level = *start, word = 2; level <= LevelPath::deepest && word < argc; ++level, ++word) {
            RepositoryObject next;
            if (!ObjectWord<RepositoryObject>::read(argv[word], next)) return TCL_ERROR;
            given.put(level, ORB_object(next));
            // The slot stays null when the object does not narrow to the class of this level, so a
            // skipped or swapped level is refused. A project followed by a phase version fails,
            // because level 3 wants a configuration version.
            if (given.at(level).isNull()) return TclError(unorderedObjects).raise();
        }
    }
    std::unique_ptr<LevelPath> path = partOf<ClientContext>(object).createPath(given);
    // LevelPath and TclObject are unrelated bases of TclLevelPath, so only a dynamic cast gets
    // from one to the other. A null or plain path yields null here; then no name is set and the
    // unique_ptr frees the path.
    if (auto *scriptPath = dynamic_cast<TclObject *>(path.get())) {
        setTclResult(scriptPath->getName());
        path.release();  // the script's now
    }
    return memberStatus();
}

// The subscriber members succeed whenever the subscriber was found.
int addSubscriber(TclObject *object, int argc, const char **argv)
{
    // The object, the member name and exactly one subscriber word.
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    ClContextSubscriber *subscriber = nullptr;
    if (!SubscriberWord::read(argv[2], subscriber)) return TCL_ERROR;
    partOf<ClientContext>(object).addSubscriber(subscriber);
    return TCL_OK;
}

int removeSubscriber(TclObject *object, int argc, const char **argv)
{
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    ClContextSubscriber *subscriber = nullptr;
    if (!SubscriberWord::read(argv[2], subscriber)) return TCL_ERROR;
    partOf<ClientContext>(object).removeSubscriber(subscriber);
    return TCL_OK;
}

// Shortens the table below, where most object results differ only in the wrapper class name.
template <const char *className> using Object = ObjectResult<className>;
using ControlledWord = ObjectWord<ControlledObject>;

// The casts to TextChange select the form taking one String, since a template argument must name a
// single overload. The words after the result type are listed in the order of the method's
// parameters, and the null pair ends the table, so new members go above it.
const TclMethodEntry members[] = {
    {"setLevelPath", member<ClientContext, static_cast<TextChange>(&ClientContext::setLevelPath), IntResult, TextWord>},
    {"setLevelIds", member<ClientContext, static_cast<TextChange>(&ClientContext::setLevelIds), IntResult, TextWord>},
    {"upLevel", member<ClientContext, &ClientContext::upLevel, IntResult>},
    {"downLevel", member<ClientContext, &ClientContext::downLevel, IntResult, TextWord>},
    {"downLevelId", member<ClientContext, &ClientContext::downLevelId, IntResult, ControlledWord>},
    {"changeLevel", member<ClientContext, &ClientContext::changeLevel, IntResult, TextWord>},
    {"changeLevelId", member<ClientContext, &ClientContext::changeLevelId, IntResult, ControlledWord>},
    {"currentLevel", member<ClientContext, &ClientContext::currentLevel, LevelResult>},
    {"currentLevelName", member<ClientContext, &ClientContext::currentLevelName, TextResult>},
    {"currentLevelId", member<ClientContext, &ClientContext::currentLevelId, Object<wrapperclass::controlledObject>>},
    {"currentLevelString", member<ClientContext, &ClientContext::currentLevelString, TextResult>},
    {"currentLevelIdString", member<ClientContext, &ClientContext::currentLevelIdString, TextResult>},
    {"currentCustomLevel",
     member<ClientContext, &ClientContext::currentCustomLevel, Object<wrapperclass::customLevel>>},
    {"currentSecurityLevel",
     member<ClientContext, &ClientContext::currentSecurityLevel, Object<wrapperclass::securityLevel>>},
    {"currentCorporate", member<ClientContext, &ClientContext::currentCorporate, Object<wrapperclass::corporate>>},
    {"currentProject", member<ClientContext, &ClientContext::currentProject, Object<wrapperclass::project>>},
    {"currentConfig", member<ClientContext, &ClientContext::currentConfig, Object<wrapperclass::configVersion>>},
    {"currentPhase", member<ClientContext, &ClientContext::currentPhase, Object<wrapperclass::phaseVersion>>},
    {"currentSystem", member<ClientContext, &ClientContext::currentSystem, Object<wrapperclass::systemVersion>>},
    {"currentFile", member<ClientContext, &ClientContext::currentFile, Object<wrapperclass::fileVersion>>},
    {"levelNameAt", member<ClientContext, &ClientContext::levelNameAt, TextResult, LevelWord>},
    {"levelIdAt", member<ClientContext, &ClientContext::levelIdAt, Object<wrapperclass::controlledObject>, LevelWord>},
    {"customLevelAt",
     member<ClientContext, &ClientContext::customLevelAt, Object<wrapperclass::customLevel>, LevelWord>},
    {"notifyDisable", member<ClientContext, &ClientContext::notifyDisable, NoResult>},
    {"notifyEnable", member<ClientContext, &ClientContext::notifyEnable, NoResult>},
    {"getCustomFileContents", member<ClientContext, customFileContents, TextResult, TextWord, TextWord, TextWord>},
    {"getCustomFileContentsAt",
     member<ClientContext, customFileContentsAt, TextResult, LevelWord, TextWord, TextWord, TextWord>},
    {"downLoadCustomFile",
     member<ClientContext, &ClientContext::downLoadCustomFile, IntResult, TextWord, TextWord, TextWord, PathWord>},
    {"downLoadCustomFileAt", member<ClientContext, &ClientContext::downLoadCustomFileAt, IntResult, LevelWord, TextWord,
                                    TextWord, TextWord, PathWord>},
    {"customFileExists", customFileExists},
    {"customFileExistsAt",
     member<ClientContext, &ClientContext::customFileExistsAt, IntResult, LevelWord, TextWord, TextWord, TextWord>},
    {"createPath", createPath},
    {"buildPath",
     member<ClientContext, buildPathInto, IntResult, LevelPathWord, ObjectWord<Corporate>, ObjectWord<Project>,
            ObjectWord<ConfigVersion>, ObjectWord<PhaseVersion>, ObjectWord<SystemVersion>, ObjectWord<FileVersion>>},
    {"addSubscriber", addSubscriber},
    {"removeSubscriber", removeSubscriber},
    {"subscribers", member<ClientContext, &ClientContext::subscribers, NameListResult>},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

// ClientContext::global: the Tcl name of the process's context (empty when it was made before
// the classes were registered); it fails with the messages its making left pending.
int global(Tcl_Interp *, int, const char **)
{
    // The cast of a null pointer or of a context that is no Tcl object gives null, which becomes
    // the empty name.
    auto *object = dynamic_cast<TclObject *>(ClientContext::global());
    setTclResult(object ? object->getName() : "");
    return TCL_OK;
}

// The two zeros are the least and greatest number of words: the command takes none.
const CountedCommand commands[] = {{"ClientContext::global", 0, 0, global}};

// Factory for ClientContext. Null says that no scripted context can be made, because the Tcl class
// does not exist yet.
ClientContext *makeScriptContext()
{
    return TclClientContext::tclClass ? new TclClientContext(TclClientContext::tclClass) : nullptr;
}

// Unlike the context factory, this one falls back to a plain LevelPath, so callers get a path
// either way; createPath then has no Tcl name to return for it.
LevelPath *makeScriptPath(const String &text)
{
    return TclLevelPath::tclClass ? new TclLevelPath(TclLevelPath::tclClass, text) : new LevelPath(text);
}

}  // namespace

TclClientContext::TclClientContext(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclClientContext::~TclClientContext()
{
    callDestructor();
}

// The process's context stays; another goes now, or when its level change in progress ends.
int TclClientContext::deleteFromScript()
{
    // Checked first, so a refused deletion leaves the process's context untouched, its destructor
    // script included.
    if (isGlobal()) return TclError(globalNotDeleted).raise();
    // The destructor runs at once even if the freeing is put off. Its code is kept in a local
    // because deleteWhenIdle may already have freed this object when it returns.
    const int code = callDestructor();
    deleteWhenIdle();
    return code;
}

void *TclClientContext::castTo(const std::type_info &type)
{
    // A cast through type information is needed because the ClientContext part and the TclObject
    // part lie at different addresses in the same object.
    return castToSelfOr<TclClientContext, ClientContext>(this, type);
}

void TclClientContext::registerClass()
{
    // Each registration makes a new class object and redirects tclClass to it, so contexts made
    // later belong to the latest one.
    tclClass = new TclClass("ClientContext", creator<TclClientContext>, supers, members, nullptr);
    // The command goes into the interpreter that is current now, so that interpreter must exist
    // before registration.
    createCountedCommands(ZlTclGlobs::interp, commands, WrongCountDetail::none);
}

void ClientContext::registerClasses()
{
    // Once per interpreter: the program has one, tests make a fresh one for each case.
    static std::optional<unsigned> registeredIn;
    if (registeredIn == TclObject::currentGeneration()) return;
    // Recorded before the work starts, so a nested call during registration returns at the check
    // above.
    registeredIn = TclObject::currentGeneration();
    // Installing the factories before the classes is harmless, as they read the class pointers
    // only when called.
    setFactory(makeScriptContext);
    setLevelPathFactory(makeScriptPath);
    TclLevelPath::registerClass();
    TclClientContext::registerClass();
    TclClContextSubscriber::registerClass();
}

}  // namespace pim
