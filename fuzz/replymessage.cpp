// Replies as they arrive from a server: a UDP datagram (reply header, then the server's message
// list) and a TCP record (the same fields through the record stream, with the results of an
// accepted reply copied out as counted bytes).

#include "foundation/exceptionhandler.h"
#include "orb/datagramstream.h"
#include "orb/memrecstream.h"
#include "orb/replyheader.h"
#include "orb/servermessagelist.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536)
        return 0;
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
            MemRecStream results(1);
            if (results.readFrom(record) == 0 && results.skipRecord() == 0) {
                std::int32_t value = 0;
                results >> value;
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
