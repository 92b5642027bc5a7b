/*
 * Implements the Tcl commands that read and change configuration variables, build and take apart
 * paths, look up message texts and report version and login details. Handlers listed in the two
 * CountedCommand tables get the words after the command name, so words[0] is their first argument.
 * q5Var dispatches once more through its own table, whose word limits let the subcommands index
 * their words without further checks. The location and path name commands stand outside the tables
 * and take Tcl's plain argv, with the command name at index 0. Results and errors alike go back
 * through the interpreter's result.
 */
#include "tclobj/commands/configurationcommands.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/filearg.h"
#include "foundation/files/location.h"
#include "foundation/messages/message.h"
#include "foundation/files/pathname.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/q5fileenvironment.h"
#include "foundation/configuration/q5ubenvironment.h"
#include "foundation/configuration/userinfo.h"
#include "foundation/versiontexts.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

namespace {

// The qualifier after "-context" among the words from `from` on: its position, or 0 when
// there is none; -1 when "-context" is the last word.
int contextPosition(int count, const char **words, int from)
{
    // The index returned is that of "-context" itself; callers read the qualifier one word further
    // on, which the index + 1 < count test guarantees to exist.
    for (int index = from; index < count; ++index)
        if (std::strcmp(words[index], "-context") == 0) return index + 1 < count ? index : -1;
    // Zero can stand for "none" because callers start at word 2 or 3, so a match never has index
    // 0.
    return 0;
}

// The q5_var subcommands get their words from their own name on.

// set name value ?-context qualifier? ?mode?
int q5VarSet(int count, const char **words)
{
    int context = contextPosition(count, words, 3);
    if (context < 0) return TclException(tclmessages::configurationUsage).raise();
    // The mode may stand before or after the qualifier. In "set n v -context q PO" the context is
    // at 3 and the mode at 5; in "set n v PO -context q" the context is at 4 and the mode at 3.
    // Without a mode word PW stays in force.
    int modeWord = context == 3 ? 5 : 3;
    int mode = Q5Var::PW;
    if (modeWord < count && modeWord != context) {
        std::string_view word = words[modeWord];
        if (word == "PW")
            mode = Q5Var::PW;
        else if (word == "PO")
            mode = Q5Var::PO;
        else
            return (TclException(tclmessages::badAccessMode) << words[modeWord]).raise();
    }
    // The joined form, such as "n__q" for name n and qualifier q, serves the storability check and
    // its message; the environment gets both parts separately.
    String name = context > 0 ? String(words[1]) + "__" + words[context + 1] : String(words[1]);
    // Checked before set(), so a refused value leaves the environment as it was.
    if (!Q5Environment::isStorable(name, words[2])) return (TclException(tclmessages::notStorable) << name).raise();
    Q5Environment *environment = Q5Environment::current();
    int result = context > 0 ? environment->set(words[1], words[context + 1], words[2], mode)
                             : environment->set(words[1], words[2], mode);
    if (result < 0) return (TclException(tclmessages::readOnlyVariable) << words[1]).raise();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// get name ?-context qualifier? ?modeVariable?
int q5VarGet(int count, const char **words)
{
    int context = contextPosition(count, words, 2);
    if (context < 0) return TclException(tclmessages::configurationUsage).raise();
    Q5Environment *environment = Q5Environment::current();
    // An unknown variable is no error here: var stays null, the value reads as empty and the mode
    // as RW.
    Q5Var *var = context > 0 ? environment->find(words[1], words[context + 1]) : environment->find(words[1]);
    // In "get n -context q m" the context is at 2, so the variable for the mode is word 4; in "get
    // n m" it is word 2.
    int modeWord = context == 2 ? 4 : 2;
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (modeWord < count && modeWord != context) {
        const char *modeName = Q5Var::modeName(var ? var->mode() : Q5Var::RW);
        // Stored before the value becomes the result, so that a failure leaves Tcl's own error
        // message there.
        if (!Tcl_SetVar(interp, words[modeWord], modeName, TCL_LEAVE_ERR_MSG)) return TCL_ERROR;
    }
    setTclResult(var ? var->value().text() : "");
    return TCL_OK;
}

// foreach variable ?file? script
int q5VarForeach(int count, const char **words)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    // Declared outside the branch below because environment may point to it until the loop has
    // ended.
    Q5FileEnvironment fileEnvironment;
    Q5Environment *environment = Q5Environment::current();
    // The count includes "foreach" itself, so four words mean that a file was given.
    if (count == 4) {
        fileEnvironment.setPath(PathName(words[2]));
        // Must be taken before load(), so that a failed load can drop back to this point and the
        // command raises its own message.
        const MessageMark mark;
        if (fileEnvironment.load() < 0) {
            mark.drop();
            return (TclException(tclmessages::environmentFileUnreadable) << words[2]).raise();
        }
        environment = &fileEnvironment;
    }
    // The script may change the configuration: walk the names it had when the loop began.
    std::vector<String> names;
    Q5EnvIter iter(*environment);
    for (Q5Var *var = iter.first(); var; var = iter.next()) names.push_back(var->name());
    // Own copies, so the loop does not depend on the argument words while the script runs.
    std::string variable = words[1];
    std::string script = words[count - 1];
    for (const String &name : names) {
        // An earlier round of the script may have removed this variable; such names are skipped.
        if (!environment->find(name)) continue;
        if (!Tcl_SetVar(interp, variable.c_str(), name.text(), TCL_LEAVE_ERR_MSG)) {
            TclError();
            return returnTclError();
        }
        int code = Tcl_EvalEx(interp, script.data(), static_cast<int>(script.size()), 0);
        if (code == TCL_OK || code == TCL_CONTINUE) continue;
        // A break still ends in an empty result and TCL_OK, like a loop that ran to its end.
        if (code == TCL_BREAK) break;
        if (code == TCL_ERROR) {
            TclError();
            return returnTclError();
        }
        // Other codes go up unchanged, so a "return" in the script leaves the procedure around the
        // loop.
        return code;
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// saveStatus name ?changed?
int q5VarSaveStatus(int count, const char **words)
{
    Q5Var *var = Q5Environment::current()->find(words[1]);
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (count == 2) {
        // Three answers: -1 for an unknown variable, 1 for changed, 0 for unchanged.
        setTclResult(!var ? "-1" : var->changed() ? "1" : "0");
        return TCL_OK;
    }
    int changed = 0;
    // The null test comes first, so an unknown name is refused before its flag is parsed; both
    // cases raise the same usage message.
    if (!var || Tcl_GetBoolean(interp, words[2], &changed) != TCL_OK)
        return TclException(tclmessages::saveUsage).raise();
    var->setChanged(changed != 0);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Only -1 from save() counts as failure; any other value gives an empty result.
int q5VarSave(int, const char **)
{
    // The file's own messages say why; 210057 comes on top of them.
    if (Q5Environment::current()->save() == -1) return TclException(tclmessages::configurationNotSaved).raise();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

int q5VarUserEnv(int, const char **)
{
    setTclResult(Q5UserEnvPart::fileName().path());
    return TCL_OK;
}

// One row per subcommand. The limits exclude the subcommand's name, while run gets a count and
// words that include it.
struct Q5VarSubcommand {
    const char *name;
    int minWords;  // after the subcommand's name
    int maxWords;
    int (*run)(int count, const char **words);
    int usage;  // the message of a wrong count
};

// A handler that reads a further word without testing count relies on its minimum here: set reads
// words[1] and words[2], hence 2. Its maximum of 5 is name, value, "-context", qualifier and mode.
const Q5VarSubcommand q5VarSubcommands[] = {
    {"set", 2, 5, q5VarSet, tclmessages::configurationUsage},
    {"get", 1, 4, q5VarGet, tclmessages::configurationUsage},
    {"foreach", 2, 3, q5VarForeach, tclmessages::configurationForeachUsage},
    {"saveStatus", 1, 2, q5VarSaveStatus, tclmessages::saveUsage},
    {"save", 0, 0, q5VarSave, tclmessages::saveUsage},
    {"quill5UserEnv", 0, 0, q5VarUserEnv, tclmessages::userEnvironmentUsage},
};

// words[0] may be read at once because the command table demands at least one word for q5_var.
int q5Var(Tcl_Interp *, int count, const char **words)
{
    for (const Q5VarSubcommand &subcommand : q5VarSubcommands) {
        if (std::strcmp(words[0], subcommand.name) != 0) continue;
        // For "get n" the count is 2, so 1 is compared with the limits 1 and 4.
        if (count - 1 < subcommand.minWords || count - 1 > subcommand.maxWords)
            return TclException(subcommand.usage).raise();
        return subcommand.run(count, words);
    }
    return (TclException(tclmessages::unknownConfigurationCommand) << words[0]).raise();
}

// Q5Login::getHomeDir, ::getRealName, ::getUserName
template <const String &(*query)()> int loginQuery(Tcl_Interp *, int, const char **)
{
    // The query is a template argument, so each instance has the plain handler signature the table
    // needs; it is called anew for each command.
    setTclResult(query());
    return TCL_OK;
}

// Gives getHomeDir exactly the signature without parameters that loginQuery's template parameter
// requires.
const String &homeDirText()
{
    return getHomeDir();
}

// subdirectory file
int q5PathName(Tcl_Interp *, int, const char **words)
{
    String file(words[1]);
    // The last dot divides the name: "a.b.c" gives base "a.b" and extension "c". Without a dot the
    // whole name is the base and the extension is empty.
    int dot = file.rindex('.');
    String base = dot < 0 ? file : String(file.text(), dot);
    String extension = dot < 0 ? String() : String(file.text() + dot + 1);
    Q5_PathName path(Location(words[0]), base, extension);
    if (!path.found()) return (TclException(tclmessages::notInHome) << base << extension << words[0]).raise();
    setTclResult(path.path());
    return TCL_OK;
}

// Each list element becomes one append to the FileArg, in list order; the result is the path that
// close() yields. An empty list still gives a path.
int argsFile(Tcl_Interp *interp, int, const char **words)
{
    std::vector<std::string> elements;
    if (!splitList(interp, words[0], elements)) return TCL_ERROR;
    FileArg file;
    for (const std::string &element : elements) file.append(element.c_str());
    setTclResult(file.close().path());
    return TCL_OK;
}

// get number
int q5Msg(Tcl_Interp *interp, int, const char **words)
{
    if (std::strcmp(words[0], "get") != 0)
        return (TclException(tclmessages::noSuchMember) << words[0] << "q5_msg").raise();
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // mistaken for a new one.
    errno = 0;
    long number = std::strtol(words[1], &end, 10);
    // Refuses text without digits, trailing characters, negative numbers and values beyond 32
    // bits. What passes is split by thousands for the lookup: 210057 becomes 210 and 57.
    if (end == words[1] || *end != '\0' || errno == ERANGE || number < 0 || number > INT32_MAX) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("expected integer but got \"%s\"", words[1]));
        return TCL_ERROR;
    }
    // A number the catalogue does not know fails with the catalogue's own message.
    setTclResult(Message::lookupText(static_cast<int>(number / 1000), static_cast<int>(number % 1000)).text());
    return TCL_OK;
}

int versionInfo(Tcl_Interp *, int, const char **words)
{
    const VersionTexts &texts = versionTexts();
    struct Option {
        const char *name;
        const String VersionTexts::*text;
    };
    // Rows hold pointers to members, not texts, so one static table serves whatever versionTexts()
    // returns at the call.
    static const Option options[] = {
        {"majorVersion", &VersionTexts::major},       {"minorVersion", &VersionTexts::minor},
        {"maintVersion", &VersionTexts::maintenance}, {"dbmsInfo", &VersionTexts::database},
        {"versionLabel", &VersionTexts::full},        {"dateLabel", &VersionTexts::buildDate},
    };
    for (const Option &option : options)
        if (std::strcmp(words[0], option.name) == 0) {
            setTclResult(texts.*option.text);
            return TCL_OK;
        }
    // An unknown option raises the same usage message as a wrong word count.
    return TclException(tclmessages::versionInfoUsage).raise();
}

// The limits count the words after the command name. The 6 for q5_var must cover its longest
// subcommand, set with its own name and five words.
const CountedCommand configurationCommands[] = {
    {"q5_path_name", 2, 2, q5PathName, tclmessages::homePathUsage},
    {"args_file", 1, 1, argsFile, tclmessages::argsFileUsage},
    {"q5_var", 1, 6, q5Var, tclmessages::configurationUsage},
    {"q5_msg", 2, 2, q5Msg, tclmessages::messageUsage},
    {"versionInfo", 1, 1, versionInfo, tclmessages::versionInfoUsage},
};

const CountedCommand loginCommands[] = {
    {"Q5Login::getHomeDir", 0, 0, loginQuery<homeDirText>},
    {"Q5Login::getRealName", 0, 0, loginQuery<getRealName>},
    {"Q5Login::getUserName", 0, 0, loginQuery<getUserName>},
};

}  // namespace

int locationCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    // argv[0] is the command name, so this is the call without arguments.
    if (argc < 2) {
        setTclResult(".");
        return TCL_OK;
    }
    Location location(argv[1]);
    // Further arguments are appended in the order given, each to the location built so far.
    for (int index = 2; index < argc; ++index) location.append(argv[index]);
    setTclResult(location);
    return TCL_OK;
}

int pathNameCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc < 3 || argc > 5) return TclException(tclmessages::pathNameUsage).raise();
    std::string_view what = argv[1];
    // Handled apart because its argv[2] is a directory to build from, whereas the other operations
    // take a whole path there. It needs a file name too, hence at least four words; a missing
    // extension counts as empty.
    if (what == "concat") {
        if (argc < 4) return TclException(tclmessages::pathNameUsage).raise();
        PathName path(Location(argv[2]), argv[3], argc == 5 ? argv[4] : "");
        setTclResult(path.path());
        return TCL_OK;
    }
    PathName path(argv[2]);
    if (what == "directory")
        setTclResult(path.directory());
    else if (what == "base")
        setTclResult(path.name());
    else if (what == "file")
        setTclResult(path.fileName());
    else if (what == "type")
        setTclResult(path.extension());
    else
        return (TclException(tclmessages::unknownPathNameCommand) << argv[1]).raise();
    return TCL_OK;
}

void registerConfigurationCommands(Tcl_Interp *interp)
{
    createCountedCommands(interp, configurationCommands, WrongCountDetail::none);
}

void registerQ5LoginClass(Tcl_Interp *interp)
{
    // Static, so the array outlives this call; the null pointer marks its end.
    static const char *supers[] = {"Object", nullptr};
    new TclClass("Q5Login", TclObject::objectCreator, supers, nullptr, nullptr);
    createCountedCommands(interp, loginCommands, WrongCountDetail::none);
}

}  // namespace pim
