/*
 * Gives scripts file, directory and process operations as Tcl commands. The BasicFS operations are
 * rows of a table whose shared procedure checks the word count first; they pass the work to
 * PathName and Location and hand back what those return, mostly as a number. The list commands for
 * unlinking, rmdir and mkdir check their own arguments and turn system errors into Tcl errors. The
 * system command starts a program without a shell and either waits for its status or leaves the
 * child to the reaper.
 */
#include "tclobj/commands/filesystemcommands.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/location.h"
#include "foundation/files/makedirectories.h"
#include "foundation/text/parseargs.h"
#include "foundation/files/pathname.h"
#include "foundation/containers/vtlist.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/commands/childreaper.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp, so a started program inherits the environment of this process.
extern char **environ;

namespace pim {

namespace {

// Optional boolean flags of the remove operations, 0 when not given.
bool readFlags(Tcl_Interp *interp, int count, const char **words, bool &ignoreMissing, bool &ignoreErrors)
{
    // Room for two flags, so count must not exceed 2: the remove rows of the table allow three
    // words, and the first is the path. With the words "path 1", count is 1, ignoreMissing becomes
    // true and ignoreErrors stays false.
    int flags[2] = {0, 0};
    for (int index = 0; index < count; ++index)
        if (Tcl_GetBoolean(interp, words[index], &flags[index]) != TCL_OK) return false;
    ignoreMissing = flags[0] != 0;
    ignoreErrors = flags[1] != 0;
    return true;
}

// The code from create becomes the script's result and is not judged here, so this returns TCL_OK
// for every code; the call fails as a Tcl error only if a message was raised. The other operations
// that set a number work the same way.
int makeFile(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).create());
    return TCL_OK;
}

int touchFile(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).touch());
    return TCL_OK;
}

int tmpFile(Tcl_Interp *interp, int, const char **)
{
    // The temporary PathName lives until the end of the statement, long enough for Tcl to copy its
    // path.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(PathName::createTemporary().path(), -1));
    return TCL_OK;
}

int makeDir(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(Location(words[0]).make());
    return TCL_OK;
}

int makeDirAll(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(Location(words[0]).makePath());
    return TCL_OK;
}

int getPermissions(Tcl_Interp *interp, int, const char **words)
{
    // The script gets a decimal number: a mode of 0644 reads as 420.
    setTclIntResult(PathName(words[0]).mode());
    return TCL_OK;
}

int changePermissions(Tcl_Interp *interp, int, const char **words)
{
    int mode = 0;
    // Converted before the file is touched, so a bad number changes nothing. Tcl reads plain
    // digits as decimal: 644 means the bits 01204, while 0o644 gives 420, the usual rw-r--r--.
    if (Tcl_GetInt(interp, words[1], &mode) != TCL_OK) return TCL_ERROR;
    setTclIntResult(PathName(words[0]).setMode(mode));
    return TCL_OK;
}

int makeReadOnly(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).makeReadOnly());
    return TCL_OK;
}

int makeWritable(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).makeWritable());
    return TCL_OK;
}

int copyFile(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).copy(PathName(words[1])));
    return TCL_OK;
}

int renameFile(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).rename(PathName(words[1])));
    return TCL_OK;
}

int renameDir(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(Location(words[0]).rename(Location(words[1])));
    return TCL_OK;
}

int removeFile(Tcl_Interp *interp, int count, const char **words)
{
    bool ignoreMissing = false, ignoreErrors = false;
    // The flags are read before anything is removed, so a word that is no boolean leaves the file
    // in place.
    if (!readFlags(interp, count - 1, words + 1, ignoreMissing, ignoreErrors)) return TCL_ERROR;
    setTclIntResult(PathName(words[0]).remove(ignoreMissing, ignoreErrors, false));
    return TCL_OK;
}

int removeDir(Tcl_Interp *interp, int count, const char **words)
{
    bool ignoreMissing = false, ignoreErrors = false;
    if (!readFlags(interp, count - 1, words + 1, ignoreMissing, ignoreErrors)) return TCL_ERROR;
    setTclIntResult(Location(words[0]).remove(ignoreMissing, ignoreErrors, false));
    return TCL_OK;
}

int removeDirAll(Tcl_Interp *interp, int count, const char **words)
{
    bool ignoreMissing = false, ignoreErrors = false;
    if (!readFlags(interp, count - 1, words + 1, ignoreMissing, ignoreErrors)) return TCL_ERROR;
    setTclIntResult(Location(words[0]).removeAll(ignoreMissing, ignoreErrors, false));
    return TCL_OK;
}

int readFile(Tcl_Interp *interp, int, const char **words)
{
    String contents;
    // Unlike the operations that return a code, a failed read is a Tcl error, because the result
    // is needed for the contents.
    if (PathName(words[0]).read(contents) != 0) return TCL_ERROR;
    Tcl_SetObjResult(interp, Tcl_NewStringObj(contents.text(), static_cast<int>(contents.length())));
    return TCL_OK;
}

int writeFile(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(PathName(words[0]).write(String(words[1])));
    return TCL_OK;
}

int exists(Tcl_Interp *interp, int, const char **words)
{
    setTclIntResult(Location(words[0]).exists());
    return TCL_OK;
}

int owner(Tcl_Interp *interp, int, const char **words)
{
    String name = Location(words[0]).owner();
    Tcl_SetObjResult(interp, Tcl_NewStringObj(name.text(), static_cast<int>(name.length())));
    return TCL_OK;
}

int readDir(Tcl_Interp *interp, int count, const char **words)
{
    // Sorted unless the second word is 0. It is read as an integer, not as a boolean, so "no" is
    // an error.
    int sorted = 1;
    if (count == 2 && Tcl_GetInt(interp, words[1], &sorted) != TCL_OK) return TCL_ERROR;
    VtList<String> names;
    Location(words[0]).contents(names, sorted != 0);
    Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
    for (String *name : names)
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewStringObj(name->text(), static_cast<int>(name->length())));
    // The list holds pointers; the names may go now because Tcl has copied each text into the
    // result.
    names.deleteAll();
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

// The limits protect the operations, which index words without looking at the count. Raising the
// maximum of a remove row would overrun the two flags of readFlags. The commands keep pointers to
// these rows, so the table must stay static.
const CountedCommand basicFSCommands[] = {
    {"BasicFS::makeFile", 1, 1, makeFile},
    {"BasicFS::touchFile", 1, 1, touchFile},
    {"BasicFS::tmpFile", 0, 0, tmpFile},
    {"BasicFS::makeDir", 1, 1, makeDir},
    {"BasicFS::makeDirAll", 1, 1, makeDirAll},
    {"BasicFS::getPermissions", 1, 1, getPermissions},
    {"BasicFS::changePermissions", 2, 2, changePermissions},
    {"BasicFS::makeReadOnly", 1, 1, makeReadOnly},
    {"BasicFS::makeWritable", 1, 1, makeWritable},
    {"BasicFS::copyFile", 2, 2, copyFile},
    {"BasicFS::renameFile", 2, 2, renameFile},
    {"BasicFS::renameDir", 2, 2, renameDir},
    {"BasicFS::removeFile", 1, 3, removeFile},
    {"BasicFS::removeDir", 1, 3, removeDir},
    {"BasicFS::removeDirAll", 1, 3, removeDirAll},
    {"BasicFS::readFile", 1, 1, readFile},
    {"BasicFS::writeFile", 2, 2, writeFile},
    {"BasicFS::exists", 1, 1, exists},
    {"BasicFS::owner", 1, 1, owner},
    {"BasicFS::readDir", 1, 2, readDir},
};

// The arguments text brings its own leading blank, since it is joined straight to the name.
int usageError(Tcl_Interp *interp, const char *name, const char *arguments)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "wrong # args: ", name, arguments, nullptr);
    return TCL_ERROR;
}

// "<element>: <system error text>" for the failure that errno holds.
int systemCallError(Tcl_Interp *interp, const char *element)
{
    // errno is read first, before another call can change it.
    const char *text = Tcl_ErrnoMsg(errno);
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, element, ": ", text, nullptr);
    return TCL_ERROR;
}

// Tcl's own translation of a file name ("~" expansion); false with Tcl's message.
bool translate(Tcl_Interp *interp, const char *name, std::string &path)
{
    Tcl_DString buffer;
    // On failure Tcl leaves nothing in the buffer to free.
    if (!Tcl_TranslateFileName(interp, name, &buffer)) return false;
    path.assign(Tcl_DStringValue(&buffer), static_cast<std::size_t>(Tcl_DStringLength(&buffer)));
    Tcl_DStringFree(&buffer);
    return true;
}

// unlink and rmdir: every element removed in turn; the first failure stops the command unless
// "-nocomplain" was given.
int removeEach(Tcl_Interp *interp, int argc, const char **argv, const char *usage, int (*remove)(const char *))
{
    bool noComplain = argc == 3 && std::strcmp(argv[1], "-nocomplain") == 0;
    if (argc != 2 && !noComplain) return usageError(interp, argv[0], usage);
    std::vector<std::string> elements;
    // The whole list is parsed before the first removal, so a malformed list removes nothing.
    if (!splitList(interp, argv[argc - 1], elements)) return TCL_ERROR;
    for (const std::string &element : elements) {
        std::string path;
        if (!translate(interp, element.c_str(), path)) {
            if (noComplain) continue;
            return TCL_ERROR;
        }
        // Elements already removed stay removed: for "a b c" with b missing, a is gone and c
        // untouched, while -nocomplain goes on to c.
        if (remove(path.c_str()) != 0 && !noComplain) return systemCallError(interp, element.c_str());
    }
    // Clears what a failed translation left behind when -nocomplain skipped it.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// The exit status of a child, or 128 plus the signal that ended it, as shells report it.
int exitStatus(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return status;
}

// Waits again when a signal interrupts the call. Returns -1 with errno set if waiting fails, which
// cannot be mistaken for a child's status, as that is not negative.
int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return exitStatus(status);
}

}  // namespace

void registerBasicFSCommands(Tcl_Interp *interp)
{
    createCountedCommands(interp, basicFSCommands, WrongCountDetail::none);
}

int unlinkCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return removeEach(interp, argc, argv, " ?-nocomplain? filelist", ::unlink);
}

int rmdirCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // The system's rmdir takes only empty directories and the list is worked from left to right,
    // so a nested directory must come before its parent: "a/b a".
    return removeEach(interp, argc, argv, " ?-nocomplain? dirlist", ::rmdir);
}

int mkdirCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    bool withPath = argc == 3 && std::strcmp(argv[1], "-path") == 0;
    if (argc != 2 && !withPath) return usageError(interp, argv[0], " ?-path? dirlist");
    std::vector<std::string> elements;
    if (!splitList(interp, argv[argc - 1], elements)) return TCL_ERROR;
    for (const std::string &element : elements) {
        std::string path;
        if (!translate(interp, element.c_str(), path)) return TCL_ERROR;
        int failure = withPath ? makeDirectories(path, 0777) : makeDirectory(path, 0777);
        if (failure) {
            // The directory functions return the error number, while systemCallError reads errno,
            // so it is stored there first.
            errno = failure;
            return systemCallError(interp, element.c_str());
        }
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

namespace {

// A program that could not be started: the result is the message's own text ("'<line>'
// failed:", a line break, four blanks and the system's text), which scripts match as it
// stands; errorCode still carries it as a message of the error stack.
int startFailed(Tcl_Interp *interp, const std::string &line, int error)
{
    TclException failure(tclmessages::commandFailed);
    failure << line.c_str() << std::strerror(error);
    const String text = failure.text();
    failure.raise();
    // Set after raise, so that the bare text is the final result whatever raise put there.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.text(), static_cast<int>(text.length())));
    return TCL_ERROR;
}

}  // namespace

// The words of the line are split by the program's argument rules and handed to the program
// as they are: no shell reads them again.
int systemCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return usageError(interp, argv[0], " command");
    std::string line = argv[1];
    bool wait = true;
    // Only the very last character counts: "prog &" runs in the background, but with a blank after
    // the & it does not. The & is cut off before the words are split.
    if (!line.empty() && line.back() == '&') {
        line.pop_back();
        wait = false;
    }
    std::vector<String> words = parseArgs(line.c_str());
    if (words.empty()) return (TclException(tclmessages::noProgram) << argv[1]).raise();
    std::vector<char *> arguments;
    // The pointers lead into words, which must stay unchanged until the program has been started;
    // the null added below ends the list, as posix_spawnp requires.
    for (String &word : words) arguments.push_back(const_cast<char *>(word.text()));
    arguments.push_back(nullptr);

    pid_t pid = 0;
    // A name without a slash is searched for along PATH. The error comes back as the return value,
    // not in errno.
    int error = posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) return startFailed(interp, line, error);
    if (!wait) {
        // Nobody asks for the status of a program left running; the reaper keeps it from
        // lingering as a zombie once it ends.
        ChildReaper::add(pid);
        // 0 says only that the program was started, not how it ended.
        setTclIntResult(0);
        return TCL_OK;
    }
    int status = waitFor(pid);
    if (status < 0) return startFailed(interp, line, errno);
    // A status other than 0 is still a normal result: a program that exits with 3 makes the
    // command return 3, without a Tcl error.
    setTclIntResult(status);
    return TCL_OK;
}

}  // namespace pim
