#include "repository/content/workingfile.h"

#include "foundation/messages/exceptionhandler.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelplaces.h"
#include "repository/interfaces.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

using namespace contentmessages;

namespace {

// Whether the entry itself, not what it may point to, is a symbolic link; asked only of a path
// the status could examine, so one with a zero byte never reaches lstat.
bool isSymbolicLink(const PathName &place)
{
    struct stat entry;
    return lstat(place.path(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// Whether the folder under the open directory is a symbolic link itself.
bool isLinkIn(int directory, const std::string &name)
{
    struct stat entry;
    return ::fstatat(directory, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
}

// The first folder between the working tree's root and the place that is a symbolic link, or the
// empty text. Each folder below the root is opened from the one above it without following a
// link, so a link planted at a level's or an item's folder is found wherever it lies; the root
// itself, and places outside the tree (fixed by a level's path), are the user's to arrange.
String linkedFolderAbove(const PathName &place)
{
    const Location tree = levelplaces::workingTreeRoot();
    std::string_view root = tree.view();
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    const std::string_view directory = place.directory().view();
    if (root.size() < 2 || !directory.starts_with(root) ||
        (directory.size() > root.size() && directory[root.size()] != '/'))
        return String();
    int current = ::open(std::string(root).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t at = root.size(); current >= 0 && at < directory.size();) {
        const std::size_t end = std::min(directory.find('/', at + 1), directory.size());
        const std::string name(directory.substr(at + 1, end - at - 1));
        at = end;
        if (name.empty() || name == ".") continue;
        const int below = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0) {
            const bool link = isLinkIn(current, name);
            ::close(current);
            return link ? String(directory.substr(0, end)) : String();
        }
        ::close(current);
        current = below;
    }
    if (current >= 0) ::close(current);
    return String();
}

// A step taken on the way out of a failed operation: its own failure adds nothing the caller
// could act on, so what it raised is dropped.
template <typename Step> void quietly(Step step)
{
    const MessageMark mark;
    if (step() != 0) mark.drop();
}

}  // namespace

WorkingFile::WorkingFile(const PathName &place)
    : place_(place), status_(place), linkedFolder_(status_.valid ? linkedFolderAbove(place) : String()),
      link_(status_.valid && (!linkedFolder_.isEmpty() || isSymbolicLink(place)))
{}

bool WorkingFile::refused() const
{
    if (!linkedFolder_.isEmpty())
        ExceptionHandler::current()->raise(ERROR, folderIsALink) << linkedFolder_ << place_;
    else if (link_)
        ExceptionHandler::current()->raise(ERROR, isALink) << place_;
    return link_;
}

WorkingFile::~WorkingFile()
{
    if (restore_ && oldMode_ >= 0) quietly([this] { return place_.setMode(oldMode_); });
}

void WorkingFile::makeReadOnlyQuietly() const
{
    quietly([this] { return place_.makeReadOnly(); });
}

int WorkingFile::makeDirectory() const
{
    const Location directory = place_.directory();
    return directory.exists() != 0 ? 0 : directory.makePath();
}

int WorkingFile::makeWritable()
{
    if (!status_.exists || status_.ownerWrite) return 0;
    const int mode = status_.permissions;
    if (place_.makeWritable() != 0) return -1;
    oldMode_ = mode;
    restore_ = true;
    return 0;
}

int WorkingFile::downLoad(ExternalFileVersion_proxy &version)
{
    return version.RemoteFile_proxy::downLoad(place_, transferModeOf(version), String("w"));
}

int WorkingFile::remove()
{
    if (makeWritable() != 0) return -1;
    if (place_.remove() != 0) return -1;
    restore_ = false;
    return 0;
}

int transferModeOf(ExternalFileVersion_proxy &version)
{
    const File file = version.file();
    return !file.isNull() && file->fileClass() == File::externalBinary ? 1 : 0;
}

bool isFrozenOrReused(int status)
{
    return status == Version::frozen || status == Version::reused;
}

}  // namespace pim
