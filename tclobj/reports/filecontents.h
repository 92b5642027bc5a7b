#pragma once

// The whole text of a file, read at once.

#include "foundation/files/pathname.h"
#include "foundation/text/string.h"

namespace pim {

class FileContents {
public:
    // A file that cannot be opened or read, is no regular file or is larger than the whole-file
    // limit gives the empty text and ok() false.
    explicit FileContents(const PathName &path);

    bool ok() const { return ok_; }
    const String &text() const { return text_; }
    const char *contents() const { return text_.text(); }

private:
    String text_;
    bool ok_ = false;
};

}  // namespace pim
