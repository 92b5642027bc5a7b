#include "repository/content/workingfile.h"

#include "foundation/exceptionhandler.h"
#include "repository/content/contentmessages.h"
#include "repository/interfaces.h"

#include <sys/stat.h>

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

// A step taken on the way out of a failed operation: its own failure adds nothing the caller
// could act on, so what it raised is dropped.
template <typename Step> void quietly(Step step)
{
    const MessageMark mark;
    if (step() != 0) mark.drop();
}

}  // namespace

WorkingFile::WorkingFile(const PathName &place)
    : place_(place), status_(place), link_(status_.valid && isSymbolicLink(place))
{}

bool WorkingFile::refused() const
{
    if (link_) ExceptionHandler::current()->raise(ERROR, isALink) << place_;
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
