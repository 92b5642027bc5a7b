#include "tclobj/commands/winhelpcommand.h"

#include "foundation/text/parseargs.h"
#include "foundation/configuration/q5environment.h"
#include "tclobj/commands/childreaper.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/commands/helpmessages.h"
#include "tclobj/objects/tclexception.h"

#include <spawn.h>

#include <cerrno>

#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace pim {

namespace {

// The topic a viewer is asked for: a context number, or "finder".
const char finderTopic[] = "finder";

// Every "%F" of a word becomes the help file and every "%C" the topic; other text stays.
std::string expanded(const char *word, const std::string &helpFile, const std::string &topic)
{
    std::string text;
    for (const char *c = word; *c; ++c) {
        if (c[0] == '%' && c[1] == 'F') {
            text += helpFile;
            ++c;
        } else if (c[0] == '%' && c[1] == 'C') {
            text += topic;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

// The viewer's words: its command line split by the program's argument rules before the help
// file goes into them, so that no blank or quote in the file's name makes further words, and
// no shell reads any of them.
std::vector<std::string> viewerWords(const std::string &helpFile, const std::string &topic)
{
    const Q5Var *viewer = Q5Environment::current()->find("Q5_help_viewer");
    std::vector<std::string> words;
    if (!viewer) return words;
    for (const String &word : parseArgs(viewer->value().text()))
        words.push_back(expanded(word.text(), helpFile, topic));
    return words;
}

// Starts the viewer without waiting for it: 0, or the errno of the failure.
int startViewer(std::vector<std::string> &words)
{
    if (words.empty()) return ENOENT;
    std::vector<char *> arguments;
    for (std::string &word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error == 0) ChildReaper::add(pid);
    return error;
}

// file command data
int winHelp(Tcl_Interp *interp, int, const char **arguments)
{
    std::string topic = finderTopic;
    if (std::strcmp(arguments[1], "CONTEXT") == 0) {
        int context = 0;
        if (Tcl_GetInt(interp, arguments[2], &context) != TCL_OK) return TCL_ERROR;
        topic = std::to_string(context);
    }
    std::vector<std::string> words = viewerWords(arguments[0], topic);
    const std::string program = words.empty() ? std::string() : words.front();
    if (const int error = startViewer(words))
        return (TclException(helpmessages::viewerFailed) << program.c_str() << std::strerror(error)).raise();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

const CountedCommand helpCommands[] = {{"WinHelp", 3, 3, winHelp, helpmessages::winHelpUsage}};

}  // namespace

void registerWinHelpCommand(Tcl_Interp *interp)
{
    createCountedCommands(interp, helpCommands, WrongCountDetail::none);
}

}  // namespace pim
