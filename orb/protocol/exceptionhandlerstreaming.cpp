/*
 * Makes a handler streamable as an argument by delegating both directions to ServerMessageList.
 */
#include "orb/protocol/exceptionhandlerstreaming.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"
#include "orb/protocol/servermessagelist.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ExceptionHandler &handler)
{
    ServerMessageList::write(stream, handler);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, ExceptionHandler &handler)
{
    // The list read appends, so without this the old messages would stay ahead of the received
    // ones.
    handler.clear();
    ServerMessageList::read(stream, handler);
    return stream;
}

}  // namespace pim
