/*
 * Owns the stream from the open to one checked close, and reports a failed open, write, flush or
 * close through fail.
 */
#include "print/postscript/printoutputfile.h"

#include "foundation/messages/exceptionhandler.h"
#include "print/printmessages.h"

#include <cerrno>

namespace pim {

PrintOutputFile::PrintOutputFile(const String &path) : path_(path), stream_(std::fopen(path.text(), "w"))
{
    if (!stream_) fail();
}

PrintOutputFile::~PrintOutputFile()
{
    if (stream_) std::fclose(stream_);
}

int PrintOutputFile::fail()
{
    raiseSystemError();
    raiseError(printmessages::outputFailed, path_);
    return -1;
}

int PrintOutputFile::close()
{
    if (!stream_) return -1;
    std::FILE *stream = stream_;
    // Cleared first, so that neither the destructor nor a second call closes the stream again.
    stream_ = nullptr;
    const bool written = !std::ferror(stream) && std::fflush(stream) == 0;
    // Kept because fclose may overwrite it.
    const int error = errno;
    const bool closed = std::fclose(stream) == 0;
    if (written && closed) return 0;
    if (!written) errno = error != 0 ? error : EIO;
    return fail();
}

}  // namespace pim
