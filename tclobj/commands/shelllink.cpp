/*
 * Keeps the properties of a shortcut in a Tcl object and writes them to, or reads them from, a
 * desktop entry file. The member functions read or set one field each through the shared property
 * template, and nothing reaches the disk until createIt calls save. save and load mirror each
 * other: path and arguments share the Exec line, and what the format has no key for goes under the
 * X-Pim keys. A change to how one of them treats a key has to be made in the other too.
 */
#include "tclobj/commands/shelllink.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/parseargs.h"
#include "platform/desktopentry.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

TclClass *TclShellLink::shellLinkClass = nullptr;

namespace {

// Files already written carry these keys, so renaming one would make load miss the values stored
// in them.
constexpr const char *iconIndexKey = "X-Pim-IconIndex";
constexpr const char *hotkeyKey = "X-Pim-Hotkey";
constexpr const char *showCmdKey = "X-Pim-ShowCmd";
// The hot key is always Control and Alt with the character.
constexpr std::string_view hotkeyModifiers = "Ctrl+Alt+";

struct ShowName {
    const char *name;
    int value;
};
// The names serve both the script's showCmd words and the file; showName has to give the same
// ones.
constexpr ShowName showNames[] = {
    {"NORMAL", ShellLink::normal}, {"MINIMIZED", ShellLink::minimized}, {"MAXIMIZED", ShellLink::maximized}};

const char *showName(int value)
{
    // A value that is neither normal nor minimized comes out as MAXIMIZED.
    return value == ShellLink::normal ? "NORMAL" : value == ShellLink::minimized ? "MINIMIZED" : "MAXIMIZED";
}

// code is an errno value, put into words by strerror. The -1 is the failure status that save and
// load return.
int fileFailure(int number, const PathName &file, int code)
{
    Message &message = ExceptionHandler::current()->raise(ERROR, number);
    // Saving names no file, as the system's own failure text did not.
    if (number != tclmessages::shortcutNotSaved) message << file.path();
    message << std::strerror(code);
    return -1;
}

// The first character of a text, whole even when it takes several bytes.
std::string firstCharacter(const String &text)
{
    std::string_view all = text.view();
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes C3 A9 give length 2.
    // For an empty text the length stays 1, and substr returns an empty string.
    std::size_t length = 1;
    while (length < all.size() && (static_cast<unsigned char>(all[length]) & 0xc0) == 0x80) ++length;
    return std::string(all.substr(0, length));
}

// A path that was never set reads as empty, not as the "." of its directory.
bool isEmptyPath(const PathName &path)
{
    return path.name().isEmpty() && path.extension().isEmpty() && std::string_view(path.directory().text()) == ".";
}

const char *pathText(const PathName &path)
{
    // The pointer refers to memory of the path, so it must be used before that path changes or
    // goes away.
    return isEmptyPath(path) ? "" : path.path();
}

// --- the Tcl members ---

TclShellLink *link(TclObject *self)
{
    return static_cast<TclShellLink *>(self);
}

// Every property member reads with two words and sets with three.
template <class Read, class Write> int property(int argc, const char **argv, Read read, Write write)
{
    // The two words are the object and the member name; a third is the new value, whose writer
    // decides the return code.
    if (argc == 2) {
        read();
        return TCL_OK;
    }
    if (argc == 3) return write(argv[2]);
    return wrongArgsError(argv[0], argv[1]);
}

int textProperty(String &field, int argc, const char **argv)
{
    return property(
        argc, argv, [&] { setTclResult(field.text()); },
        [&](const char *value) {
            field = value;
            return TCL_OK;
        });
}

int pathProperty(PathName &field, int argc, const char **argv)
{
    return property(
        argc, argv, [&] { setTclResult(pathText(field)); },
        [&](const char *value) {
            field = PathName(value);
            return TCL_OK;
        });
}

int argumentsMember(TclObject *self, int argc, const char **argv)
{
    return textProperty(link(self)->arguments, argc, argv);
}

int descriptionMember(TclObject *self, int argc, const char **argv)
{
    return textProperty(link(self)->description, argc, argv);
}

int hotkeyMember(TclObject *self, int argc, const char **argv)
{
    return textProperty(link(self)->hotkey, argc, argv);
}

int iconLocationMember(TclObject *self, int argc, const char **argv)
{
    return pathProperty(link(self)->iconLocation, argc, argv);
}

int pathMember(TclObject *self, int argc, const char **argv)
{
    return pathProperty(link(self)->path, argc, argv);
}

int iconIndexMember(TclObject *self, int argc, const char **argv)
{
    int &field = link(self)->iconIndex;
    return property(
        argc, argv, [&] { Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(field)); },
        [&](const char *value) {
            // Converted into a local first, so a word that is no integer leaves the old index in
            // place.
            int number = 0;
            if (Tcl_GetInt(ZlTclGlobs::interp, value, &number) != TCL_OK) return TclError().raise();
            field = number;
            return TCL_OK;
        });
}

int showCmdMember(TclObject *self, int argc, const char **argv)
{
    int &field = link(self)->showCmd;
    return property(
        argc, argv, [&] { setTclResult(showName(field)); },
        [&](const char *value) {
            // The names must match exactly, capitals included; an unknown word leaves the field
            // unchanged.
            for (const ShowName &show : showNames) {
                if (std::string_view(value) == show.name) {
                    field = show.value;
                    return TCL_OK;
                }
            }
            return (TclError(tclmessages::badValue) << value << "NORMAL, MINIMIZED or MAXIMIZED").raise();
        });
}

int workingDirectoryMember(TclObject *self, int argc, const char **argv)
{
    Location &field = link(self)->workingDirectory;
    return property(
        argc, argv, [&] { setTclResult(field.text()); },
        [&](const char *value) {
            field = Location(value);
            return TCL_OK;
        });
}

const char *shellLinkSupers[] = {"GCObject", nullptr};

const TclMethodEntry shellLinkMembers[] = {
    {"arguments", argumentsMember},
    {"description", descriptionMember},
    {"hotkey", hotkeyMember},
    {"iconLocation", iconLocationMember},
    {"iconIndex", iconIndexMember},
    {"path", pathMember},
    {"showCmd", showCmdMember},
    {"workingDirectory", workingDirectoryMember},
    {"createIt", member<ShellLink, &ShellLink::save, StatusResult, PathWord>},
    {nullptr, nullptr},
};

// An absent index is 0; a text that is no number in the range of int makes the file damaged.
bool readIconIndex(const std::string &text, int &index)
{
    index = 0;
    // Must come before the parse, since from_chars reports an empty text as an error.
    if (text.empty()) return true;
    const char *end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, index);
    // Both tests are needed: "12x" parses as 12 without an error but stops before the end, and a
    // number too large for int sets the error.
    return failure == std::errc() && stop == end;
}

}  // namespace

int ShellLink::save(const PathName &file) const
{
    DesktopEntry entry;
    entry.set("Type", "Application");
    entry.set("Version", "1.5");
    entry.set("Name", file.name().text());
    // Without a path and arguments there is no Exec line. With arguments alone, an empty first
    // word keeps the path's place, so load does not mistake the first argument for the path.
    if (!isEmptyPath(path) || !arguments.isEmpty()) {
        std::vector<std::string> words{pathText(path)};
        for (const String &word : parseArgs(arguments.text())) words.emplace_back(word.text());
        entry.set("Exec", DesktopEntry::execLine(words));
    }
    if (!description.isEmpty()) entry.set("Comment", description.text());
    // Just the first character is kept: "Quit" is stored as "Ctrl+Alt+Q" and comes back from load
    // as "Q".
    if (!hotkey.isEmpty()) entry.set(hotkeyKey, std::string(hotkeyModifiers) + firstCharacter(hotkey));
    if (!isEmptyPath(iconLocation)) {
        entry.set("Icon", iconLocation.path());
        // The index is written only beside an icon; without one, load gives 0.
        entry.set(iconIndexKey, std::to_string(iconIndex));
    }
    entry.set(showCmdKey, showName(showCmd));
    entry.set("Path", workingDirectory.text());
    if (int failure = entry.write(file.path())) return fileFailure(tclmessages::shortcutNotSaved, file, failure);
    return 0;
}

int ShellLink::load(const PathName &file)
{
    DesktopEntry entry;
    if (int failure = DesktopEntry::read(file.path(), entry))
        return fileFailure(tclmessages::shortcutUnreadable, file, failure);
    std::vector<std::string> words;
    // Up to here no field has changed, so an unreadable file or a broken Exec line leaves the link
    // as it was.
    if (!DesktopEntry::splitExecLine(entry.value("Exec"), words))
        return fileFailure(tclmessages::shortcutUnreadable, file, EINVAL);
    path = PathName(words.empty() ? "" : words.front().c_str());
    // The first word is the path and the rest are arguments. The test for an empty list keeps
    // begin() + 1 from stepping past its end.
    arguments = joinArgs(words.empty() ? words : std::vector<std::string>(words.begin() + 1, words.end())).c_str();
    description = entry.value("Comment").c_str();
    std::string hot = entry.value(hotkeyKey);
    // Takes off the modifiers that save put in front; a text without them is kept whole.
    hotkey = (hot.starts_with(hotkeyModifiers) ? hot.substr(hotkeyModifiers.size()) : hot).c_str();
    iconLocation = PathName(entry.value("Icon").c_str());
    if (!readIconIndex(entry.value(iconIndexKey), iconIndex))
        return fileFailure(tclmessages::shortcutUnreadable, file, EINVAL);
    // Set first, so that an absent or unknown name in the file means a normal window.
    showCmd = normal;
    for (const ShowName &show : showNames)
        if (entry.value(showCmdKey) == show.name) showCmd = show.value;
    workingDirectory = entry.has("Path") ? Location(entry.value("Path").c_str()) : Location(".");
    return 0;
}

void TclShellLink::registerShellLinkClass(Tcl_Interp *)
{
    shellLinkClass =
        new TclClass("ShellLink", nameOnlyCreator<TclShellLink>, shellLinkSupers, shellLinkMembers, nullptr);
}

}  // namespace pim
