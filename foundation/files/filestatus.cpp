/*
 * Collects a path's existence, type, size, permissions and owner into plain fields. The
 * constructors differ only in how they check and unwrap the path before examine does the work
 * through system calls.
 */
#include "foundation/files/filestatus.h"

#include "foundation/files/fileerrors.h"
#include "foundation/files/location.h"
#include "foundation/files/pathname.h"

#include <cerrno>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

// A path with a zero byte is not examined: it is not valid, with 11030 raised.
FileStatus::FileStatus(const String &path)
{
    if (pathtext::usableBySystem(path.view())) examine(path.text());
}

FileStatus::FileStatus(const Location &path)
{
    if (path.usableBySystem()) examine(path.text());
}

FileStatus::FileStatus(const PathName &path)
{
    if (path.usableBySystem()) examine(path.path());
}

void FileStatus::examine(const char *path)
{
    // Any failure of access ends here as a valid answer with exists left unset. Since access
    // follows symbolic links, a dangling link ends here too.
    if (access(path, F_OK) != 0) {
        valid = true;
        return;
    }
    exists = true;
    struct stat info;
    if (stat(path, &info) != 0) {
        fileerrors::raiseAfterSystemError(11015) << path;
        return;
    }
    valid = true;
    if (S_ISDIR(info.st_mode)) {
        type = Directory;
    } else if (S_ISREG(info.st_mode)) {
        type = RegularFile;
        size = info.st_size;
    } else {
        type = Other;
    }
    // The mask keeps the nine permission bits, so mode 0100644 becomes 0644 and a set-user-ID bit
    // is dropped.
    permissions = static_cast<int>(info.st_mode & 0777);
    modified = static_cast<long>(info.st_mtime);
    owner = fileOwner(path);
    ownerRead = info.st_mode & S_IRUSR;
    ownerWrite = info.st_mode & S_IWUSR;
    ownerExecute = info.st_mode & S_IXUSR;
    groupRead = info.st_mode & S_IRGRP;
    groupWrite = info.st_mode & S_IWGRP;
    groupExecute = info.st_mode & S_IXGRP;
    otherRead = info.st_mode & S_IROTH;
    otherWrite = info.st_mode & S_IWOTH;
    otherExecute = info.st_mode & S_IXOTH;
}

String fileOwner(const char *path)
{
    struct stat info;
    if (stat(path, &info) != 0) return String();
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no fixed limit, and 16384 bytes are used then.
    std::vector<char> buffer(bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 16384);
    passwd entry;
    passwd *found = nullptr;
    // A user without an entry gives a return value of 0 with found null, so both are checked.
    if (getpwuid_r(info.st_uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return String();
    // The name points into the local buffer, so it is put into a String before returning.
    String name(found->pw_name);
    name.toLower();
    return name;
}

bool pathIsMissing(const char *path)
{
    struct stat info;
    // lstat does not follow a final link, so a dangling link is not missing. Other errors, such as
    // a denied search, give false because they do not prove absence.
    return lstat(path, &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace pim
