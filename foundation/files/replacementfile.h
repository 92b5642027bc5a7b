#pragma once

// The new contents of a file, written beside it and put in its place only when complete.
//
//     ReplacementFile next(target);
//     if (next.open() != 0) ...          // 11018 with the target
//     write to next.descriptor() ...
//     if (next.commit() != 0) ...        // the target keeps its bytes and its mode
//
// The contents go to a hidden temporary file in the target's own directory, created with
// O_EXCL and mode 0600, so that the final rename never crosses a file system and nobody else
// can take or read the name meanwhile. `commit` gives it the target's permissions (or those a
// new file would get) and renames it over the target; a replacement that was never committed
// is removed by the destructor, so that a failure anywhere leaves neither a half-written
// target nor a stray file.
//
// A target that is a symbolic link stays one: the file it names is replaced, in that file's
// own directory. A directory that takes no new file while the file itself may be written
// (a writable file in a read-only directory) is served in place: the old contents are kept
// aside in a private temporary file, the file is rewritten, and the old contents come back
// when the replacement is not committed.

#include "foundation/files/pathname.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace pim {

class ReplacementFile {
public:
    explicit ReplacementFile(const PathName &target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file: 0, or -1 after the system error and 11018 with the target
    // (11023 with the directory before it when the directory refused the new file).
    [[nodiscard]] int open();
    // The open temporary file; -1 before `open` and after `commit` or `discard`.
    int descriptor() const { return descriptor_; }
    // A stream of its own over the temporary file with fdopen's `mode`, which its user flushes
    // and closes before `commit`; null after the system error and 11018.
    std::FILE *stream(const char *mode);

    // Flushes, sets the mode and renames the temporary file over the target: 0, or -1 after the
    // system error and 11020 with the target; on failure the temporary file is removed.
    [[nodiscard]] int commit();
    // Removes the temporary file; the target is left as it was.
    void discard();

private:
    int openBeside();
    int openInPlace();
    void restoreKeptContents();

    PathName target_;
    std::string file_;  // the file the target names, its links followed
    std::string temporary_;
    std::string keptAside_;  // in place: the old contents
    int descriptor_ = -1;
};

// Renames `from` to `to` unless `to` exists (a file or a directory): 0, or the errno of the
// failure (EEXIST when `to` exists). Never replaces anything.
[[nodiscard]] int renameWithoutReplacing(const char *from, const char *to);

}  // namespace pim
