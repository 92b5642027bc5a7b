/*
 * Turns a handler's messages into a counted list and back. Severity, number and the filled text
 * are all that travels, so the receiver rebuilds each message from those three parts without the
 * sender's template.
 */
#include "orb/protocol/servermessagelist.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/orbmessages.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

void ServerMessageList::write(ORB_ostream &stream, const ExceptionHandler &handler)
{
    stream << static_cast<std::int32_t>(handler.count());
    for (int i = 0; i < handler.count() && !stream.error(); ++i) {
        const Message &message = handler.at(i);
        stream << static_cast<std::int32_t>(message.severity()) << static_cast<std::int32_t>(message.number())
               << message.text();
    }
}

int ServerMessageList::read(ORB_istream &stream, ExceptionHandler &target)
{
    // Severity, number and an empty text take 12 bytes at least.
    constexpr std::uint32_t smallestEntry = 12;
    std::int32_t count = 0;
    if (!stream.ok() || !stream.readCount(count, smallestEntry)) return -1;
    ExceptionHandler received;
    for (int i = 0; i < count; ++i) {
        std::int32_t severity = 0, number = 0;
        String text;
        stream >> severity >> number >> text;
        if (stream.error()) return -1;
        // The severity comes from the peer, so it is tested before a message is built from it.
        if (severity < MESSAGE || severity > FATAL) {
            ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
            stream.setError(ORB_streamBase::badData);
            return -1;
        }
        received.raise(Message(severity, number, MessageTemplate(text)));
    }
    // Reached only after the last entry; an empty list gets here too and still returns 0.
    target.append(received.messages());
    return 0;
}

}  // namespace pim
