// A download's block reader on what a server sends over the data connection: headers with any
// flag and length, data cut short anywhere. The bytes are written into one end of a socket
// pair, which is then closed for writing. The reader's end does not block: all its input is
// there already, and acknowledgements that no longer fit fail the transfer as a lost connection
// would (many small writes fill a socket buffer long before their bytes would).

#include "foundation/messages/exceptionhandler.h"
#include "orb/services/rffilter.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // What fits in the socket buffer at once, so that writing never waits for the reader.
    if (size > 32768) return 0;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
    if (size > 0 && ::write(ends[1], data, size) != static_cast<ssize_t>(size)) {
        ::close(ends[0]);
        ::close(ends[1]);
        return 0;
    }
    ::shutdown(ends[1], SHUT_WR);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::FILE *target = std::tmpfile();
    if (target) {
        RFFilter::make(1, target, ends[0])->receiveFile();
        std::fclose(target);
    }
    ::close(ends[0]);
    ::close(ends[1]);
    ExceptionHandler::current()->clear();
    return 0;
}
