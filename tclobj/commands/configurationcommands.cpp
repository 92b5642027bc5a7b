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
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/programcommand.h"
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
int contextPosition(int argc, const char **argv, int from)
{
    for (int index = from; index < argc; ++index)
        if (std::strcmp(argv[index], "-context") == 0) return index + 1 < argc ? index : -1;
    return 0;
}

// q5_var set name value ?-context qualifier? ?mode?
int q5VarSet(int argc, const char **argv)
{
    if (argc < 4) return TclException(tclmessages::configurationUsage).raise();
    int context = contextPosition(argc, argv, 4);
    if (context < 0) return TclException(tclmessages::configurationUsage).raise();
    int modeWord = context == 4 ? 6 : 4;
    int mode = Q5Var::PW;
    if (modeWord < argc && modeWord != context) {
        std::string_view word = argv[modeWord];
        if (word == "PW")
            mode = Q5Var::PW;
        else if (word == "PO")
            mode = Q5Var::PO;
        else
            return (TclException(tclmessages::badAccessMode) << argv[modeWord]).raise();
    }
    String name = context > 0 ? String(argv[2]) + "__" + argv[context + 1] : String(argv[2]);
    if (!Q5Environment::isStorable(name, argv[3])) return (TclException(tclmessages::notStorable) << name).raise();
    Q5Environment *environment = Q5Environment::current();
    int result = context > 0 ? environment->set(argv[2], argv[context + 1], argv[3], mode)
                             : environment->set(argv[2], argv[3], mode);
    if (result < 0) return (TclException(tclmessages::readOnlyVariable) << argv[2]).raise();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// q5_var get name ?-context qualifier? ?modeVariable?
int q5VarGet(int argc, const char **argv)
{
    if (argc < 3 || argc > 6) return TclException(tclmessages::configurationUsage).raise();
    int context = contextPosition(argc, argv, 3);
    if (context < 0) return TclException(tclmessages::configurationUsage).raise();
    Q5Environment *environment = Q5Environment::current();
    Q5Var *var = context > 0 ? environment->find(argv[2], argv[context + 1]) : environment->find(argv[2]);
    int modeWord = context == 3 ? 5 : 3;
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (modeWord < argc && modeWord != context) {
        const char *modeName = Q5Var::modeName(var ? var->mode() : Q5Var::RW);
        if (!Tcl_SetVar(interp, argv[modeWord], modeName, TCL_LEAVE_ERR_MSG)) return TCL_ERROR;
    }
    setTclResult(var ? var->value().text() : "");
    return TCL_OK;
}

// q5_var foreach variable ?file? script
int q5VarForeach(int argc, const char **argv)
{
    if (argc != 4 && argc != 5) return TclException(tclmessages::configurationForeachUsage).raise();
    Tcl_Interp *interp = ZlTclGlobs::interp;
    Q5FileEnvironment fileEnvironment;
    Q5Environment *environment = Q5Environment::current();
    if (argc == 5) {
        fileEnvironment.setPath(PathName(argv[3]));
        const MessageMark mark;
        if (fileEnvironment.load() < 0) {
            mark.drop();
            return (TclException(tclmessages::environmentFileUnreadable) << argv[3]).raise();
        }
        environment = &fileEnvironment;
    }
    // The script may change the configuration: walk the names it had when the loop began.
    std::vector<String> names;
    Q5EnvIter iter(*environment);
    for (Q5Var *var = iter.first(); var; var = iter.next()) names.push_back(var->name());
    std::string variable = argv[2];
    std::string script = argv[argc - 1];
    for (const String &name : names) {
        if (!environment->find(name)) continue;
        if (!Tcl_SetVar(interp, variable.c_str(), name.text(), TCL_LEAVE_ERR_MSG)) {
            TclError();
            return returnTclError();
        }
        int code = Tcl_EvalEx(interp, script.data(), static_cast<int>(script.size()), 0);
        if (code == TCL_OK || code == TCL_CONTINUE) continue;
        if (code == TCL_BREAK) break;
        if (code == TCL_ERROR) {
            TclError();
            return returnTclError();
        }
        return code;
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// q5_var saveStatus name ?changed?
int q5VarSaveStatus(int argc, const char **argv)
{
    if (argc != 3 && argc != 4) return TclException(tclmessages::saveUsage).raise();
    Q5Var *var = Q5Environment::current()->find(argv[2]);
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (argc == 3) {
        setTclResult(!var ? "-1" : var->changed() ? "1" : "0");
        return TCL_OK;
    }
    int changed = 0;
    if (!var || Tcl_GetBoolean(interp, argv[3], &changed) != TCL_OK)
        return TclException(tclmessages::saveUsage).raise();
    var->setChanged(changed != 0);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int q5VarSave(int argc, const char **)
{
    if (argc != 2) return TclException(tclmessages::saveUsage).raise();
    // The file's own messages say why; 210057 comes on top of them.
    if (Q5Environment::current()->save() == -1) return TclException(tclmessages::configurationNotSaved).raise();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

int q5VarUserEnv(int argc, const char **)
{
    if (argc != 2) return TclException(tclmessages::userEnvironmentUsage).raise();
    setTclResult(Q5UserEnvPart::fileName().path());
    return TCL_OK;
}

struct Q5VarSubcommand {
    const char *name;
    int (*run)(int argc, const char **argv);
};

const Q5VarSubcommand q5VarSubcommands[] = {
    {"set", q5VarSet},         {"get", q5VarGet},
    {"foreach", q5VarForeach}, {"saveStatus", q5VarSaveStatus},
    {"save", q5VarSave},       {"quill5UserEnv", q5VarUserEnv},
};

// Q5Login::getHomeDir, ::getRealName, ::getUserName
template <const String &(*query)()> int loginCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 1) {
        wrongArgsError(argv[0], "");
        return returnTclError();
    }
    const MessageMark mark;
    const String &value = query();
    if (mark.raised()) return returnTclError();
    setTclResult(value);
    return TCL_OK;
}

const String &homeDirText()
{
    return getHomeDir();
}

}  // namespace

int locationCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc < 2) {
        setTclResult(".");
        return TCL_OK;
    }
    Location location(argv[1]);
    for (int index = 2; index < argc; ++index) location.append(argv[index]);
    setTclResult(location);
    return TCL_OK;
}

int pathNameCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc < 3 || argc > 5) return TclException(tclmessages::pathNameUsage).raise();
    std::string_view what = argv[1];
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

int q5PathNameCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 3) return TclException(tclmessages::homePathUsage).raise();
    String file(argv[2]);
    int dot = file.rindex('.');
    String base = dot < 0 ? file : String(file.text(), dot);
    String extension = dot < 0 ? String() : String(file.text() + dot + 1);
    Q5_PathName path(Location(argv[1]), base, extension);
    if (!path.found()) return (TclException(tclmessages::notInHome) << base << extension << argv[1]).raise();
    setTclResult(path.path());
    return TCL_OK;
}

int argsFileCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return TclException(tclmessages::argsFileUsage).raise();
    std::vector<std::string> elements;
    if (!splitList(interp, argv[1], elements)) return TCL_ERROR;
    const MessageMark mark;
    FileArg file;
    for (const std::string &element : elements) file.append(element.c_str());
    const PathName &path = file.close();
    if (mark.raised()) return returnTclError();
    setTclResult(path.path());
    return TCL_OK;
}

int q5VarCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc < 2 || argc > 7) return TclException(tclmessages::configurationUsage).raise();
    for (const Q5VarSubcommand &subcommand : q5VarSubcommands)
        if (std::strcmp(argv[1], subcommand.name) == 0) return subcommand.run(argc, argv);
    return (TclException(tclmessages::unknownConfigurationCommand) << argv[1]).raise();
}

int q5MsgCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3) return TclException(tclmessages::messageUsage).raise();
    if (std::strcmp(argv[1], "get") != 0)
        return (TclException(tclmessages::noSuchMember) << argv[1] << "q5_msg").raise();
    char *end = nullptr;
    errno = 0;
    long number = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || errno == ERANGE || number < 0 || number > INT32_MAX) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("expected integer but got \"%s\"", argv[2]));
        return TCL_ERROR;
    }
    const MessageMark mark;
    const MessageTemplate &text = Message::lookupText(static_cast<int>(number / 1000), static_cast<int>(number % 1000));
    // A number the catalogue does not know fails with the catalogue's own message.
    if (mark.raised()) return returnTclError();
    setTclResult(text.text());
    return TCL_OK;
}

int versionInfoCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 2) return TclException(tclmessages::versionInfoUsage).raise();
    const VersionTexts &texts = versionTexts();
    struct Option {
        const char *name;
        const String VersionTexts::*text;
    };
    static const Option options[] = {
        {"majorVersion", &VersionTexts::major},       {"minorVersion", &VersionTexts::minor},
        {"maintVersion", &VersionTexts::maintenance}, {"dbmsInfo", &VersionTexts::database},
        {"versionLabel", &VersionTexts::full},        {"dateLabel", &VersionTexts::buildDate},
    };
    for (const Option &option : options)
        if (std::strcmp(argv[1], option.name) == 0) {
            setTclResult(texts.*option.text);
            return TCL_OK;
        }
    return TclException(tclmessages::versionInfoUsage).raise();
}

void registerQ5LoginClass(Tcl_Interp *interp)
{
    static const char *supers[] = {"Object", nullptr};
    new TclClass("Q5Login", TclObject::objectCreator, supers, nullptr, nullptr);
    createProgramCommand(interp, "Q5Login::getHomeDir", loginCommand<homeDirText>);
    createProgramCommand(interp, "Q5Login::getRealName", loginCommand<getRealName>);
    createProgramCommand(interp, "Q5Login::getUserName", loginCommand<getUserName>);
}

}  // namespace pim
