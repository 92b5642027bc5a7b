#pragma once

// The file a document is written into: opened for writing, and checked when it is closed, so
// that a full disk or a failed write is reported instead of leaving a cut document behind
// unnoticed.
//
//     PrintOutputFile file(path);
//     if (!file.stream()) return -1;                       // system error and 10202 raised
//     device.beginDocument(title, file.stream(), nullptr) ...
//     if (file.close() != 0) return -1;                    // a write, the flush or the close failed

#include "foundation/text/string.h"

#include <cstdio>

namespace pim {

class PrintOutputFile {
public:
    explicit PrintOutputFile(const String &path);
    // Closes a file still open without checking it.
    ~PrintOutputFile();
    PrintOutputFile(const PrintOutputFile &) = delete;
    PrintOutputFile &operator=(const PrintOutputFile &) = delete;

    std::FILE *stream() const { return stream_; }
    // 0, or -1 with the system error and 10202 (the path) raised.
    int close();

private:
    int fail();

    String path_;
    std::FILE *stream_ = nullptr;
};

}  // namespace pim
