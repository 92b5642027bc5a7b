/*
 * Streams a handler's messages by way of ServerMessageList.
 */
#include "orb/exceptionhandlerstreaming.h"

#include "foundation/exceptionhandler.h"
#include "orb/orb_istream.h"
#include "orb/orb_ostream.h"
#include "orb/servermessagelist.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ExceptionHandler &handler)
{
    ServerMessageList::write(stream, handler);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, ExceptionHandler &handler)
{
    // Cleared first, even on a stream already in error, so no earlier message outlives the read.
    handler.clear();
    ServerMessageList::read(stream, handler);
    return stream;
}

}  // namespace pim
