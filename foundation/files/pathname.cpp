/*
 * Keeps a file path as directory, name and extension, with the joined text cached beside them.
 * Construction from a text splits it but keeps the text as given; changing a part discards the
 * cache, and path() rebuilds it when next asked. File operations refuse a text with a zero byte,
 * work on path(), and report failure as -1 with messages raised. copy() fills a replacement and
 * commits it at the end, while create() and write() open the target itself. Temporary files get a
 * name that looks free and are then created exclusively.
 */
#include "foundation/files/pathname.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/fileerrors.h"
#include "foundation/files/filestatus.h"
#include "foundation/messages/message.h"
#include "foundation/files/replacementfile.h"
#include "foundation/files/wholefile.h"
#include "foundation/files/writeall.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

PathName::PathName() = default;

// The cached text is not copied; the copy joins its own from the parts. A path given as "a//f"
// splits into "a/" and "f", so its copy reads "a/f".
PathName::PathName(const PathName &other)
    : directory_(other.directory_), name_(other.name_), extension_(other.extension_)
{}

PathName::PathName(const Location &dir, const String &name, const String &extension)
    : directory_(dir), name_(name), extension_(extension)
{}

PathName::PathName(const char *path) : PathName(std::string_view(path ? path : "")) {}

// The whole text, zero bytes included: such a path is refused when it is used, never cut short.
PathName::PathName(const String &path) : PathName(path.view()) {}

PathName::PathName(std::string_view path)
{
    split(path);
    text_ = path;
    textBuilt_ = true;
}

PathName::~PathName() = default;

PathName &PathName::operator=(const PathName &other)
{
    if (this != &other) {
        directory_ = other.directory_;
        name_ = other.name_;
        extension_ = other.extension_;
        discardText();
    }
    return *this;
}

// The last two components are name and extension, those before them the directory: ("a", "b", "f",
// "c") gives "a/b/f.c". A single one is the name alone. At least one component must come before
// the first null.
PathName PathName::fromComponents(std::initializer_list<std::string_view> components)
{
    std::vector<String> parts;
    for (std::string_view component : components) {
        if (!component.data()) break;
        parts.emplace_back(component);
    }
    PathName result;
    if (parts.size() == 1) {
        result.name_ = parts[0];
        return result;
    }
    std::size_t nameIndex = parts.size() - 2;
    if (nameIndex > 0) {
        Location dir(parts[0]);
        for (std::size_t i = 1; i < nameIndex; ++i) dir.append(Location(parts[i]));
        result.directory_ = dir;
    }
    result.name_ = parts[nameIndex];
    result.extension_ = parts[nameIndex + 1];
    return result;
}

// The directory is what stands before the last "/"; the extension follows the last "." of
// the file part, except that a path ending in "." has no extension ("x." is the name).
void PathName::split(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    std::string_view filePart = path;
    // For "/f" the text before the slash is empty, which Location would turn into ".", so the root
    // is named outright.
    if (slash == 0)
        directory_ = Location("/");
    else if (slash != std::string_view::npos)
        directory_ = Location(String(path.substr(0, slash)));
    if (slash != std::string_view::npos) filePart = path.substr(slash + 1);
    const std::size_t dot = filePart.rfind('.');
    // "a.tar.gz" splits into "a.tar" and "gz"; ".profile" has an empty name and the extension
    // "profile", which path() joins back to ".profile".
    if ((!path.empty() && path.back() == '.') || dot == std::string_view::npos) {
        name_ = String(filePart);
    } else {
        name_ = String(filePart.substr(0, dot));
        extension_ = String(filePart.substr(dot + 1));
    }
}

void PathName::setDirectory(const Location &dir)
{
    directory_ = dir;
    discardText();
}

void PathName::setName(const String &name)
{
    name_ = name;
    discardText();
}

void PathName::setExtension(const String &extension)
{
    extension_ = extension;
    discardText();
}

// The pointer leads into the cached text, so it is good only until this object changes or goes
// away. The first call after a change writes the cache although the method is const.
const char *PathName::path() const
{
    if (!textBuilt_) {
        text_ = directory_.view();
        if (!name_.isEmpty() || !extension_.isEmpty()) {
            // A directory that already ends in a slash gets no second one: "/" and "f" give "/f".
            if (!text_.empty() && text_.back() != '/') text_ += '/';
            text_ += name_.view();
            if (!extension_.isEmpty()) {
                text_ += '.';
                text_ += extension_.view();
            }
        }
        textBuilt_ = true;
    }
    return text_.c_str();
}

bool PathName::usableBySystem() const
{
    // Called for its effect of filling text_, which is then checked at full length; the returned C
    // string would seem to end at the zero byte.
    path();
    return pathtext::usableBySystem(text_);
}

String PathName::fileName() const
{
    if (extension_.isEmpty()) return name_;
    return name_ + '.' + extension_;
}

int PathName::makeAbsolute()
{
    // Only the directory part changes, so the joined text has to be built anew from it.
    discardText();
    return directory_.makeAbsolute();
}

std::ostream &operator<<(std::ostream &out, const PathName &path)
{
    return out << path.path();
}

Message &operator<<(Message &message, const PathName &path)
{
    return message << path.path();
}

// --- temporary names ---

namespace {

// Atomic, so that threads of one process draw different numbers; the process id in the name
// separates processes.
std::atomic<unsigned> temporaryCounter{0};

String systemTemporaryDirectory()
{
    const char *dir = std::getenv("TMPDIR");
    return String(dir && *dir ? dir : "/tmp");
}

bool pathExists(const std::string &path)
{
    struct stat info;
    // lstat() makes a dangling link count as a taken name.
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace

// Joins directory, at most five characters of the prefix, process id and counter: "/tmp",
// "report", process 4242 and counter 1 give "/tmp/repor00001092_1.tmp". Nothing is created, so the
// name is free only at the moment of the check.
String tempFileName(const char *dir, const char *prefix)
{
    std::string base = dir && *dir ? dir : systemTemporaryDirectory().text();
    if (base.back() != '/') base += '/';
    base += std::string(prefix ? prefix : "brind").substr(0, 5);
    char pid[16];
    std::snprintf(pid, sizeof pid, "%08x_", static_cast<unsigned>(getpid()));
    base += pid;
    std::string name;
    do {
        char counter[24];
        std::snprintf(counter, sizeof counter, "%x.tmp", ++temporaryCounter);
        name = base + counter;
    } while (pathExists(name));
    return String(name);
}

PathName PathName::temporary(const char *prefix)
{
    return PathName(tempFileName(nullptr, prefix));
}

PathName PathName::temporary(const Location &dir, const char *prefix)
{
    return PathName(tempFileName(dir.text(), prefix));
}

// O_EXCL closes the gap between choosing a free name and creating the file: another process
// that takes the name first only makes us try the next one.
int PathName::createTemporaryFile(PathName &name, int access, const char *prefix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary(prefix);
        const int fd = open(name.path(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a taken name is worth another try; other errors go back at once. After a hundred
        // taken names errno still holds EEXIST for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

PathName PathName::createTemporary(const char *prefix)
{
    PathName name;
    const int fd = createTemporaryFile(name, O_WRONLY, prefix);
    if (fd < 0) {
        // The name tried last is still in the variable, so the message can show it.
        fileerrors::raiseAfterSystemError(11018) << name;
        return PathName();
    }
    // The empty file stays behind under the returned name, and removing it is left to the caller.
    close(fd);
    return name;
}

// --- file operations ---

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File openFile(const char *path, const char *mode)
{
    return File(std::fopen(path, mode), &std::fclose);
}

// Closes the file itself, so that its error can be seen.
bool closeFile(File &file)
{
    // release() comes first so that the pointer's destructor does not close the file a second
    // time.
    return std::fclose(file.release()) == 0;
}

}  // namespace

int PathName::create() const
{
    if (!usableBySystem()) return -1;
    // Mode "w" also empties a file that already exists.
    File file = openFile(path(), "w");
    if (!file) {
        fileerrors::raiseAfterSystemError(11018) << *this;
        return -1;
    }
    if (!closeFile(file)) {
        fileerrors::raiseAfterSystemError(11021) << *this;
        return -1;
    }
    return 0;
}

int PathName::touch() const
{
    if (!usableBySystem()) return -1;
    // Null times set both access and modification time to now. A missing file is not created but
    // ends in the error below.
    if (utimensat(AT_FDCWD, path(), nullptr, 0) == 0) return 0;
    fileerrors::raiseAfterSystemError(11034) << *this;
    return -1;
}

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// The copy goes to a replacement beside the target, which takes the target's place only when
// every byte arrived: a failure part-way leaves the target as it was. A copy of a file onto
// itself (the same device and inode, whatever the names) leaves it alone. A target that exists
// but may not be written is refused, as opening it for writing would be.
int PathName::copy(const PathName &to) const
{
    if (!usableBySystem() || !to.usableBySystem()) return -1;
    const int source = ::open(path(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        fileerrors::raiseAfterSystemError(11017) << *this;
        return -1;
    }
    struct stat from, onto;
    // Tested before the write permission, so copying a read-only file onto itself still succeeds.
    if (fstat(source, &from) == 0 && stat(to.path(), &onto) == 0 && sameFile(from, onto)) {
        ::close(source);
        return 0;
    }
    // Asked explicitly because taking a file's place needs write permission on its directory, not
    // on the file, and would not be refused by itself.
    if (access(to.path(), F_OK) == 0 && access(to.path(), W_OK) != 0) {
        ::close(source);
        fileerrors::raiseAfterSystemError(11018) << to;
        return -1;
    }
    ReplacementFile target(to);
    if (target.open() != 0) {
        ::close(source);
        return -1;
    }
    bool failed = false;
    char block[4096];
    for (;;) {
        ssize_t got = ::read(source, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            fileerrors::raiseAfterSystemError(11019) << *this;
            failed = true;
            break;
        }
        if (got == 0) break;
        // writeAll() returns an error code, with 0 for success; the code goes into errno for the
        // message.
        if (const int failure = writeAll(target.descriptor(), std::string_view(block, static_cast<std::size_t>(got)))) {
            errno = failure;
            fileerrors::raiseAfterSystemError(11020) << to;
            failed = true;
            break;
        }
    }
    ::close(source);
    // After a failed read or write commit() is skipped, so the target keeps its old content.
    if (!failed && target.commit() != 0) failed = true;
    if (!failed) return 0;
    // Follows the message that gave the cause and adds both paths of the copy.
    raiseError(11029) << *this << to;
    return -1;
}

int PathName::copyTo(const Location &dir) const
{
    // The file keeps its name: "a/f.c" copied to "b" becomes "b/f.c".
    return copy(PathName(dir, name_, extension_));
}

// Never onto an existing name: a rename that would replace a file fails with EEXIST.
int PathName::rename(const PathName &to) const
{
    if (!usableBySystem() || !to.usableBySystem()) return -1;
    int failure = renameWithoutReplacing(path(), to.path());
    if (failure == 0) return 0;
    errno = failure;
    fileerrors::raiseAfterSystemError(11028) << *this << to;
    return -1;
}

int PathName::remove(bool ignoreMissing, bool ignoreErrors, bool force) const
{
    if (!usableBySystem()) return -1;
    // Checked before the forced step, since makeWritable() raises an error for a missing file.
    if (ignoreMissing && pathIsMissing(path())) return 0;
    if (force) {
        ExceptionHandler *handler = ExceptionHandler::current();
        int before = handler->count();
        if (makeWritable() != 0) {
            if (!ignoreErrors) return -1;
            // Drops what makeWritable() raised, back to the earlier count, and tries unlink() all
            // the same.
            handler->truncate(before);
        }
    }
    if (unlink(path()) == 0) return 0;
    if ((ignoreMissing && (errno == ENOENT || errno == ENOTDIR)) || ignoreErrors) return 0;
    fileerrors::raiseAfterSystemError(11027) << *this;
    return -1;
}

int PathName::mode() const
{
    FileStatus status(*this);
    if (!status.valid) return -1;
    if (!status.exists) {
        raiseError(11013) << *this;
        return -1;
    }
    return status.permissions;
}

int PathName::setMode(int mode) const
{
    if (!usableBySystem()) return -1;
    if (chmod(path(), static_cast<mode_t>(mode)) == 0) return 0;
    fileerrors::raiseAfterSystemError(11016) << *this;
    return -1;
}

// Read-only means no write bit for anyone; reading must stay possible.
int PathName::makeReadOnly() const
{
    int current = mode();
    return current < 0 ? -1 : setMode(current & ~0222);
}

int PathName::makeWritable() const
{
    int current = mode();
    // Adds read and write for the owner but no execute bit: 0444 becomes 0644.
    return current < 0 ? -1 : setMode(current | 0600);
}

int PathName::read(String &contents) const
{
    if (!usableBySystem()) return -1;
    std::string text;
    if (int failure = readWholeFile(path(), text)) {
        errno = failure;
        // These two codes are reported as a failed read, with the number copy() uses for one; the
        // others get its number for a source that cannot be opened.
        fileerrors::raiseAfterSystemError(failure == EINVAL || failure == EFBIG ? 11019 : 11017) << *this;
        return -1;
    }
    contents = String(text);
    return 0;
}

// Lines rejoined with newlines give back the text itself, so it is written in one piece: a
// text without a final newline gets none.
int PathName::write(const String &contents) const
{
    if (!usableBySystem()) return -1;
    File file = openFile(path(), "w");
    if (!file) {
        fileerrors::raiseAfterSystemError(11018) << *this;
        return -1;
    }
    // A full count may only mean that the bytes reached the buffer; a full disk can show up as
    // late as the close, which is why that is checked too.
    if (std::fwrite(contents.text(), 1, contents.length(), file.get()) != contents.length()) {
        // Raised before the file is closed, because closing may change errno.
        raiseSystemError();
        file.reset();
        raiseError(11020) << *this;
        return -1;
    }
    if (!closeFile(file)) {
        fileerrors::raiseAfterSystemError(11021) << *this;
        raiseError(11020) << *this;
        return -1;
    }
    return 0;
}

}  // namespace pim
