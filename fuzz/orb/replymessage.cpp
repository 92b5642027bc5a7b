// Replies as they arrive from a server: a UDP datagram (reply header, then the server's message
// list) and a TCP record (the same fields through the record stream). An accepted reply goes on
// as the client takes it: the verifier, the object deltas, then the results record decoded into
// a request's arguments.

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/orb_request.h"
#include "orb/calls/packedobject.h"
#include "orb/transport/clientauth.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"
#include "orb/protocol/replyheader.h"
#include "orb/protocol/servermessagelist.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

const MethodRow rows[] = {{"_packObject()", 0, 0}, {"call(int,string,seq,state)", 1, 0}};
const InterfaceDescriptor descriptor{"FuzzInterface", "Fuzz", 2, rows, {0, 0}};

// The results of one call: an int, a string, a sequence of ints and a packed state.
void readResults(ORB_istream &message)
{
    std::int32_t number = 0;
    String text;
    ORB_Sequence<std::int32_t> numbers;
    PackedObject state(ORB_streamBase::decode);
    ORB_IntArg numberArg(ORB_AbstractArgument::out, &number);
    ORB_StringArg textArg(ORB_AbstractArgument::out, &text);
    ORB_IntSeqArg numbersArg(ORB_AbstractArgument::out, &numbers);
    ORB_Arg<PackedObject> stateArg(ORB_AbstractArgument::out, &state);
    ORB_AbstractArgument *vector[] = {&numberArg, &textArg, &numbersArg, &stateArg, nullptr};
    ORB_Args arguments(vector, 0);
    ORB_Request request(OBID(1, 0x7F000001, 1, "ORB", 0x00020001, 0), descriptor, 1, &arguments);
    request.readReplyBody(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    std::vector<char> bytes(data, data + size);

    DatagramStream datagram(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 1);
    ReplyHeader header;
    datagram >> header;
    if (!datagram.error()) {
        reportRejectedReply(header);
        ExceptionHandler messages;
        ServerMessageList::read(datagram, messages);
    }

    MemRecStream record(1);
    record.appendBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (record.skipRecord() == 0) {
        ReplyHeader tcpHeader;
        record >> tcpHeader;
        if (tcpHeader.succeeded()) {
            ClientAuth auth;
            if (auth.acceptVerifier(tcpHeader.verifier) == 0) {
                applyObjectDeltas(tcpHeader.deltas);
                readResults(record);
            }
        }
        if (record.skipRecord() == 0) {
            ExceptionHandler messages;
            ServerMessageList::read(record, messages);
        }
    }
    ExceptionHandler::current()->clear();
    return 0;
}
