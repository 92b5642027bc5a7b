#pragma once

#include "foundation/date.h"
#include "foundation/text/string.h"

namespace pim {

class Location;
class PathName;

// What the file system says about one path, read once on construction.
class FileStatus {
public:
    enum Type { RegularFile = 0, Directory = 1, Other = 2, Unknown = 3 };

    explicit FileStatus(const String &path);
    explicit FileStatus(const Location &path);
    explicit FileStatus(const PathName &path);

    bool valid = false;  // the examination succeeded
    bool exists = false;
    int type = Unknown;
    long long size = 0;  // regular files only
    String owner;  // lower-case account name, empty when unknown
    Date modified;
    int permissions = 0;  // mode & 0777
    bool ownerRead = false, ownerWrite = false, ownerExecute = false;
    bool groupRead = false, groupWrite = false, groupExecute = false;
    bool otherRead = false, otherWrite = false, otherExecute = false;

private:
    void examine(const char *path);
};

// Whether nothing is at `path` (a dangling link counts as something), so that removing it
// has nothing to do.
bool pathIsMissing(const char *path);

// The lower-case account name of the owner of `path`; empty when any step fails.
String fileOwner(const char *path);

}  // namespace pim
