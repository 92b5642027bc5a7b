#pragma once

// The local file of an external file version while an operation changes it. Making it
// writable is remembered, and the file gets its mode back unless the step that needed the
// write succeeded (`keep`): a failed download or copy leaves the user's file as it found it.
// A local file that is a symbolic link, or lies in a folder of the working tree that is one, is
// never acted through: a link planted in the working tree would otherwise have its target
// uploaded, made read-only, replaced or deleted.

#include "foundation/files/filestatus.h"
#include "foundation/files/pathname.h"
#include "repository/handles.h"

namespace pim {

class ExternalFileVersion_proxy;

class WorkingFile {
public:
    explicit WorkingFile(const PathName &place);
    ~WorkingFile();
    WorkingFile(const WorkingFile &) = delete;
    WorkingFile &operator=(const WorkingFile &) = delete;

    const PathName &place() const { return place_; }
    const FileStatus &status() const { return status_; }
    bool exists() const { return status_.exists; }
    // True, with 112278 raised when the file is a symbolic link, or 112279 when a folder between
    // the working tree's root and it is one: the operation must stop.
    bool refused() const;

    // Creates the file's directory with every missing parent when it does not exist: 0 or -1.
    int makeDirectory() const;
    // Makes an existing file writable by its owner (no change for a missing or writable one):
    // 0 or -1 (11016). The old mode comes back when this object goes, unless kept.
    int makeWritable();
    // Makes the file read-only, dropping what a failure raised: the step it completes has
    // already failed and says so.
    void makeReadOnlyQuietly() const;
    // The change of mode stays.
    void keep() { restore_ = false; }

    // Downloads a version's stored contents over the file, in the version's transfer mode; the
    // file is replaced only by the whole contents.
    int downLoad(ExternalFileVersion_proxy &version);
    // Deletes the file after making it writable: 0 or -1; a failure gives the mode back.
    int remove();

private:
    PathName place_;
    FileStatus status_;
    String linkedFolder_;
    bool link_ = false;
    int oldMode_ = -1;
    bool restore_ = false;
};

// The transfer mode of a version's contents: 1 (bytes) for an external binary file, else 0.
int transferModeOf(ExternalFileVersion_proxy &version);

// Whether a version's status keeps its local file read-only: frozen or reused.
bool isFrozenOrReused(int status);

}  // namespace pim
