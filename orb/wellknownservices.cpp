/*
 * Makes handles to the name server and the broker by parsing their fixed identifier texts into
 * OBIDs, anew on every call.
 */
#include "orb/wellknownservices.h"

#include "foundation/exceptionhandler.h"
#include "orb/broker.h"
#include "orb/nameserver.h"
#include "orb/wellknownobid.h"

namespace pim {

namespace {

OBID parsed(const char *text)
{
    OBID id;
    // fromString refuses a text whose encoded part asString would not make.
    if (id.fromString(String(text)) != 0) {
        ExceptionHandler::current()->raise(ERROR, 120015) << text;
        return OBID::nil;
    }
    return id;
}

} // namespace

NameServer wellKnownNameServer() { return NameServer(parsed(WellKnownOBID::nameServer)); }

Broker wellKnownBroker() { return Broker(parsed(WellKnownOBID::broker)); }

} // namespace pim
