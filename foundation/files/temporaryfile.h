#pragma once

// A temporary file of its own for one use: created at once with O_EXCL and mode 0600 under a
// new name in the temporary directory, and removed on every way out.
//
//     TemporaryFile scratch("q5env");
//     if (!scratch.created()) ...            // 11018 raised
//     fetch into scratch.path() ...          // removed when scratch goes

#include "foundation/files/pathname.h"

namespace pim {

class TemporaryFile {
public:
    // The first five characters of the prefix begin the name ("brind" without one).
    explicit TemporaryFile(const char *prefix = nullptr);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // False when no file could be made (11018 raised); the path is then the empty PathName.
    bool created() const { return !path_.name().isEmpty(); }
    const PathName &path() const { return path_; }

private:
    PathName path_;
};

}  // namespace pim
