// The connections' reply reader with a pending request: the first byte chooses TCP (the rest
// is the byte stream from the server, records and all) or UDP (the rest is a list of
// datagrams, each a 16-bit length and its bytes). The four bytes "ID!!" anywhere in the input
// stand for the pending request's id, so that replies can answer it. When the input is used
// up the server is gone.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "orb/admin/sharedimplementation.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_request.h"
#include "orb/services/impdescriptor.h"
#include "orb/transport/orblog.h"
#include "orb/transport/pendingrequest.h"
#include "orb/transport/tcp_serverconnection.h"
#include "orb/transport/udp_serverconnection.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

using namespace pim;

namespace {

const MethodRow rows[] = {{"_packObject()", 0, 0}, {"lookup(String const & name)", 1, 0}};
const InterfaceDescriptor fuzzInterface{"Fuzzed", "Fuzzed", 2, rows, {0, 0}};

// The input with every "ID!!" replaced by the request id, big-endian.
std::string withId(std::string input, std::uint32_t id)
{
    // Network order puts id 0x01020304 into the input as the bytes 01 02 03 04 on any host.
    const std::uint32_t wire = htonl(id);
    // The search resumes behind the four bytes just written; an id that itself spells the mark
    // would otherwise be found again forever. The replacement has the mark's length, so nothing
    // else moves.
    for (std::size_t at = input.find("ID!!"); at != std::string::npos; at = input.find("ID!!", at + 4))
        std::memcpy(&input[at], &wire, 4);
    return input;
}

// Replaces only the reading and writing of bytes, so the base class's own code handles the reply.
// The input must be set before a request is sent, since an empty one counts as a lost server at
// the first read.
class FuzzedTcp : public tcp_ServerConnection {
public:
    FuzzedTcp(RemoteImp *implementation, const OBID &target) : tcp_ServerConnection(implementation, target) {}
    std::string input;
    std::size_t position = 0;

protected:
    int receive(char *buffer, unsigned size) override
    {
        if (position == input.size()) {
            state_ = lost;
            return -1;
        }
        // A read gets what is left, up to size: ten input bytes read in fours arrive as 4, 4 and
        // 2, and the next read reports the loss.
        const std::size_t n = std::min<std::size_t>(size, input.size() - position);
        std::memcpy(buffer, input.data() + position, n);
        position += n;
        return static_cast<int>(n);
    }
    // Claims that everything was written; the request's bytes go nowhere.
    int writeToServer(const char *, unsigned length) override { return static_cast<int>(length); }
};

class FuzzedUdp : public udp_ServerConnection {
public:
    explicit FuzzedUdp(RemoteImp *implementation) : udp_ServerConnection(implementation) {}
    std::string input;
    std::size_t position = 0;

protected:
    // Data is always reported as ready, so no run waits for a timeout; the end of input shows up
    // in receiveDatagram instead.
    int waitReadable(long) override { return 1; }
    long sendDatagram(const char *, std::uint32_t length) override { return length; }
    long receiveDatagram(char *buffer, std::uint32_t size) override
    {
        // Fewer than two bytes cannot hold a length, so a single leftover byte is dropped. The
        // error is the one a UDP socket reports when nobody listens at the other end.
        if (input.size() - position < 2) {
            errno = ECONNREFUSED;
            return -1;
        }
        // Big-endian: the bytes 01 02 announce 258 bytes. The casts keep bytes from 0x80 up from
        // turning negative where char is signed.
        const std::size_t length = std::uint8_t(input[position]) << 8 | std::uint8_t(input[position + 1]);
        position += 2;
        const std::size_t n = std::min(length, input.size() - position);
        // The copy stops at the buffer's size, while the result and the position count the whole
        // datagram, as recv does with MSG_TRUNC. The surplus is lost, not delivered by the next
        // read.
        std::memcpy(buffer, input.data() + position, std::min<std::size_t>(n, size));
        position += n;
        return static_cast<long>(n);
    }
};

struct Silent : Messenger {
    void putMessage(const Message &) override {}
    void putWarning(const Message &) override {}
    void putError(const Message &) override {}
    void putFatal(const Message &) override {}
};

// Carries the same implementation id, 0x00070001, as the target object below.
ImpDescriptor fuzzedImplementation()
{
    ImpDescriptor d;
    d.implementationId = 0x00070001;
    d.name = "fuzzed";
    d.protocol = "tcp";
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Silent silent;
    // The initializer runs on the first input only, so the log is redirected once and the stream
    // stays open for the whole process.
    static std::FILE *nowhere = [] {
        std::FILE *file = std::fopen("/dev/null", "w");
        logSetStream(file);
        return file;
    }();
    (void)nowhere;
    // The first byte is the selector and must exist; the remaining input may be empty.
    if (size < 1 || size > 65536) return 0;
    static SharedImplementation implementation(fuzzedImplementation());
    const OBID target(1, 0x7F000001, 0, "Fuzzed", 0x00070001, 0);

    String name = "x";
    String found;
    ORB_Sequence<OBID> objects;
    ORB_StringArg asked(ORB_AbstractArgument::in, &name);
    ORB_StringArg text(ORB_AbstractArgument::out, &found);
    ORB_Arg<ORB_Sequence<OBID>> sequence(ORB_AbstractArgument::out, &objects);
    ORB_AbstractArgument *vector[] = {&text, &asked, &sequence, nullptr};
    ORB_Args arguments(vector);
    ORB_Request request(target, fuzzInterface, 1, &arguments);

    const std::string input(reinterpret_cast<const char *>(data) + 1, size - 1);
    // Only the lowest bit counts: odd bytes choose UDP, even ones TCP.
    if (data[0] & 1) {
        FuzzedUdp connection(&implementation);
        PendingRequest pending(&request, &connection, 0);
        // The id exists only once the pending request does, and the reply is read during
        // sendRequest, so the input has to be filled in between the two.
        connection.input = withId(input, pending.id());
        connection.sendRequest(pending);
    } else {
        FuzzedTcp connection(&implementation, target);
        PendingRequest pending(&request, &connection, 0);
        connection.input = withId(input, pending.id());
        connection.sendRequest(pending);
    }
    // Both the request's own messages and the current handler's are dropped, so nothing carries
    // over into the next input.
    request.privateHandler().clear();
    ExceptionHandler::current()->clear();
    return 0;
}
