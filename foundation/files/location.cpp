/*
 * Keeps a directory path as text that is never empty and runs directory operations on it.
 * Constructors and append() build the text by joining parts with slashes. An operation that hands
 * the text to the system here first refuses one with a zero byte, then turns a failure into raised
 * messages and -1. Removal of a tree reads a directory's names, deletes the entries depth first
 * and ends with remove() on the emptied directory. mode() supplies the bits that makeReadOnly()
 * and makeWritable() change and pass to setMode().
 */
#include "foundation/files/location.h"

#include "foundation/text/byteorder.h"
#include "foundation/files/directorystream.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/fileerrors.h"
#include "foundation/files/filestatus.h"
#include "foundation/files/locationcontents.h"
#include "foundation/files/makedirectories.h"
#include "foundation/messages/message.h"
#include "foundation/files/pathname.h"
#include "foundation/files/replacementfile.h"
#include "foundation/containers/vtlist.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

namespace {

const char currentDirectory[] = ".";

bool startsWith(const String &text, const char *prefix)
{
    return text.view().substr(0, std::char_traits<char>::length(prefix)) == prefix;
}

bool endsWithSlash(const String &text)
{
    return !text.isEmpty() && text[text.length() - 1] == '/';
}

}  // namespace

std::string_view pathtext::componentText(const String &text)
{
    return text.view();
}

bool pathtext::usableBySystem(std::string_view text)
{
    if (text.find('\0') == std::string_view::npos) return true;
    raiseError(11030) << String(text.substr(0, text.find('\0')));
    return false;
}

bool Location::usableBySystem() const
{
    return pathtext::usableBySystem(view());
}

Location::Location() : String(currentDirectory) {}

Location::Location(const char *path) : String(path && *path ? path : currentDirectory) {}

Location::Location(const String &path) : String(path.isEmpty() ? String(currentDirectory) : path) {}

// An empty first component counts as the current directory, so that joining never turns a
// relative path into an absolute one.
Location Location::joined(std::initializer_list<std::string_view> components)
{
    // Dereferenced unchecked, as the joining constructor passes at least two components. The first
    // goes through Location(String), so ("", "etc") gives "./etc".
    auto component = components.begin();
    Location result{String(*component)};
    // Null data ends the list, but an empty text with data still adds its slash: ("a", "", "b")
    // becomes "a//b".
    for (++component; component != components.end() && component->data(); ++component) {
        if (!component->starts_with('/')) result += '/';
        result += String(*component);
    }
    return result;
}

// The sub path lands below this one even when it starts with a slash: "a" with "b", "./b" or "/b"
// gives "a/b", and "." adds nothing.
Location &Location::append(const Location &sub)
{
    if (sub == currentDirectory) return *this;
    if (startsWith(sub, "./"))
        *this += String(sub.view().substr(1));
    else if (startsWith(sub, "/") || endsWithSlash(*this))
        *this += sub;
    else {
        *this += '/';
        *this += sub;
    }
    return *this;
}

Location operator+(const Location &dir, const Location &sub)
{
    Location result(dir);
    result.append(sub);
    return result;
}

// Cuts at the last slash: "a/b" gives "a", "/f" gives "/", a bare "f" gives "." and "a/b/" gives
// "a/b".
Location Location::dirName(const String &path)
{
    int slash = path.rindex('/');
    if (slash < 0) return Location();
    if (slash == 0) return Location("/");
    return Location(String(path.text(), slash));
}

// The last component; a file directly under the root ("/f") is "f", the root itself "/".
String Location::baseName(const String &path)
{
    int slash = path.rindex('/');
    if (slash < 0) return path;
    if (slash == 0 && path.length() == 1) return path;
    return String(path.text() + slash + 1);
}

bool Location::isRelative() const
{
    return (*this)[0] != '/';
}

int Location::makeAbsolute()
{
    if (!isRelative()) return 0;
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return -1;
    String directory(cwd.get());
    // A working directory of "/" must not give "//x".
    String separator = endsWithSlash(directory) ? String() : String("/");
    // With "/home" as working directory, "." becomes "/home", and both "x" and "./x" become
    // "/home/x".
    if (*this == currentDirectory)
        String::operator=(directory);
    else if (startsWith(*this, "./"))
        String::operator=(directory + separator + (text() + 2));
    else
        String::operator=(directory + separator + static_cast<const String &>(*this));
    return 0;
}

// The cast selects the operator for String; without it the call would pick this same function and
// never end.
std::ostream &operator<<(std::ostream &out, const Location &location)
{
    return out << static_cast<const String &>(location);
}

Message &operator<<(Message &message, const Location &location)
{
    return message << static_cast<const String &>(location);
}

// --- installation subdirectories ---

const Location &Location::bitmaps()
{
    // Built on the first call, so other static initialisers may use it too; the reference stays
    // good until the program's statics are destroyed.
    static const Location name("bitmaps");
    return name;
}
const Location &Location::bin()
{
    static const Location name("bin");
    return name;
}
const Location &Location::etc()
{
    static const Location name("etc");
    return name;
}
const Location &Location::reports()
{
    static const Location name("reports");
    return name;
}
const Location &Location::templates()
{
    static const Location name("templates");
    return name;
}
const Location &Location::tcl()
{
    static const Location name("tcl");
    return name;
}
const Location &Location::message()
{
    static const Location name("message");
    return name;
}

// --- file-system operations ---

int Location::exists() const
{
    if (!usableBySystem()) return -1;
    // access() follows links, so a dangling link counts as absent here, though pathIsMissing()
    // counts it as something.
    if (access(text(), F_OK) == 0) return 1;
    if (errno == ENOENT || errno == ENOTDIR) return 0;
    raiseSystemError();
    return -1;
}

int Location::make() const
{
    if (!usableBySystem()) return -1;
    if (mkdir(text(), 0777) == 0) return 0;
    fileerrors::raiseAfterSystemError(11022) << *this;
    return -1;
}

int Location::makePath() const
{
    if (!usableBySystem()) return -1;
    std::string failedAt;
    int failure = makeDirectories(text(), 0777, &failedAt);
    if (failure == 0) return 0;
    // The directory that refused access is taken to be the one above the failed step. If "/a/b/c"
    // fails at "/a/b", 11023 names "/a" and 11022 then names the whole path.
    if (failure == EACCES) raiseError(11023) << dirName(Location(failedAt.c_str()));
    raiseError(11022) << *this;
    return -1;
}

int Location::mode() const
{
    FileStatus status(*this);
    if (!status.valid) return -1;
    if (!status.exists) {
        raiseError(11014) << *this;
        return -1;
    }
    return status.permissions;
}

int Location::setMode(int mode) const
{
    if (!usableBySystem()) return -1;
    if (chmod(text(), static_cast<mode_t>(mode)) == 0) return 0;
    fileerrors::raiseAfterSystemError(11016) << *this;
    return -1;
}

int Location::makeReadOnly() const
{
    int current = mode();
    // Clears the three write bits and keeps the others: 0755 becomes 0555, so the directory can
    // still be listed and entered.
    return current < 0 ? -1 : setMode(current & ~0222);
}

// A directory needs its search bit as well before its entries can be removed.
int Location::makeWritable() const
{
    int current = mode();
    return current < 0 ? -1 : setMode(current | 0700);
}

String Location::owner() const
{
    FileStatus status(*this);
    if (status.valid && !status.exists) raiseError(11013) << *this;
    return status.owner;
}

// Never onto an existing name, not even an empty directory.
int Location::rename(const Location &to) const
{
    if (!usableBySystem() || !to.usableBySystem()) return -1;
    int failure = renameWithoutReplacing(text(), to.text());
    if (failure == 0) return 0;
    // The helper returns its error code, while the raising call takes no code, so the code has to
    // be put in errno first.
    errno = failure;
    fileerrors::raiseAfterSystemError(11025) << *this << to;
    return -1;
}

namespace {

// The forced part of a removal. A failure to make the path writable ends the removal unless
// errors are ignored, in which case what it raised is dropped.
bool makeWritableForRemoval(const Location &dir, bool ignoreErrors)
{
    // Set before makeWritable(), so that drop() takes back what that call raised and leaves
    // earlier messages alone.
    const MessageMark mark;
    if (dir.makeWritable() == 0) return true;
    if (!ignoreErrors) return false;
    mark.drop();
    return true;
}

}  // namespace

int Location::remove(bool ignoreMissing, bool ignoreErrors, bool force) const
{
    if (!usableBySystem()) return -1;
    // Has to come before the forced step: makeWritable() fails with a message on a missing path,
    // which would turn nothing to do into an error.
    if (ignoreMissing && pathIsMissing(text())) return 0;
    if (force && !makeWritableForRemoval(*this, ignoreErrors)) return -1;
    if (rmdir(text()) == 0) return 0;
    // The path can still vanish between the check above and rmdir(), so a missing path is forgiven
    // here again. With ignoreErrors, 0 does not prove that the directory is gone.
    if ((ignoreMissing && (errno == ENOENT || errno == ENOTDIR)) || ignoreErrors) return 0;
    fileerrors::raiseAfterSystemError(11024) << *this;
    return -1;
}

namespace {

// The entry names of a directory, read before anything is removed from it.
bool readEntryNames(const char *path, std::vector<std::string> &names)
{
    DirectoryStream dir(opendir(path));
    if (!dir) return false;
    while (dirent *entry = readdir(dir.get())) {
        std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return true;
}

}  // namespace

int Location::removeAll(bool ignoreMissing, bool ignoreErrors, bool force) const
{
    if (!usableBySystem()) return -1;
    if (ignoreMissing && pathIsMissing(text())) return 0;
    // Needed before the names are read, not just before deleting: the 0700 that makeWritable()
    // adds includes the read bit opendir() asks for.
    if (force && !makeWritableForRemoval(*this, ignoreErrors)) return -1;
    std::vector<std::string> names;
    if (!readEntryNames(text(), names)) {
        if (ignoreErrors) return 0;
        fileerrors::raiseAfterSystemError(11026) << *this;
        return -1;
    }
    for (const std::string &name : names) {
        Location entry = *this + Location(name.c_str());
        // lstat: a symbolic link is removed itself, never the tree it points to.
        struct stat info;
        if (lstat(entry.text(), &info) != 0) {
            if (ignoreErrors) break;
            fileerrors::raiseAfterSystemError(11015) << entry;
            return -1;
        }
        // The recursion starts only once the name list is complete, so deletions cannot disturb a
        // running readdir(). The three options apply unchanged at each level.
        int result = S_ISDIR(info.st_mode) ? entry.removeAll(ignoreMissing, ignoreErrors, force)
                                           : PathName(entry).remove(ignoreMissing, ignoreErrors, force);
        if (result != 0) return -1;
    }
    return remove(ignoreMissing, ignoreErrors, force);
}

int Location::contents(VtList<String> &names, bool sorted) const
{
    if (!usableBySystem()) return -1;
    // A constructor cannot return a failure, so the mark tells whether LocationContents raised
    // anything while reading the directory.
    const MessageMark mark;
    LocationContents listing(*this);
    if (mark.raised()) {
        raiseError(11026) << *this;
        return -1;
    }
    // Reached only after a successful listing, so on failure the caller's old names are still
    // there.
    names.deleteAll();
    for (int i = 0; i < listing.count(); ++i) names.append(new String(listing.entry(i)));
    if (sorted) names.sort(byteOrder);
    return 0;
}

}  // namespace pim
