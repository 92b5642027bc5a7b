#pragma once

// Passes a long list of strings to another program or script through a text file, one string
// per line: the sender appends the strings and hands the closed file's path over; the receiver
// reads the file back into a list.

#include "foundation/files/pathname.h"
#include "foundation/text/string.h"

#include <cstdio>
#include <vector>

namespace pim {

class FileArg {
public:
    enum State { READING = 0, WRITING = 1, CLOSED = 2, FAILED = 3 };

    // A new temporary file (mode 0600), opened for writing.
    FileArg();
    // READING: reads the file's non-empty lines and keeps it open; WRITING: opens the path for
    // writing; any other mode only records the path and takes the mode as the state.
    FileArg(const PathName &path, int mode);
    ~FileArg();
    FileArg(const FileArg &) = delete;
    FileArg &operator=(const FileArg &) = delete;

    // Adds a string and writes it as one line. A file that was read, closed or could not be
    // opened is replaced by a new temporary file holding every string of the list.
    void append(const char *text);
    // Closes the file (making an empty one first when there is none) and returns its path,
    // which the caller passes to the receiver.
    const PathName &close();
    // Closes and deletes the file and empties the list.
    void remove();

    State state() const { return state_; }
    const PathName &path() const { return path_; }
    const std::vector<String> &strings() const { return strings_; }

private:
    void openTemporary();
    void closeFile();
    void deleteFile();

    std::vector<String> strings_;
    PathName path_;
    std::FILE *file_ = nullptr;
    State state_ = CLOSED;
};

}  // namespace pim
