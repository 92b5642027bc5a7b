/*
 * Carries an exception handler's messages over broker streams, both directions going through
 * ServerMessageList.
 */
#include "orb/wire/exceptionhandlerstreaming.h"

#include "foundation/exceptionhandler.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"
#include "orb/wire/servermessagelist.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ExceptionHandler &handler)
{
    ServerMessageList::write(stream, handler);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, ExceptionHandler &handler)
{
    // Cleared before the read, so the old messages are gone even when the read fails.
    handler.clear();
    ServerMessageList::read(stream, handler);
    return stream;
}

}  // namespace pim
