/*
 * Permits communication messages between participants and leaves other connectors to the default
 * rules. A message must pass the same participant test at its start and again at both ends.
 */
#include "diagram/components/knowledge/checks/ccdcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord nonParticipants[] = {"com_message", "note_conn", "note"};

bool isParticipant(const String &type)
{
    // Participants are known by exclusion, so a type not listed above, even an unknown one, counts
    // as one.
    return !isOneOf(type, nonParticipants);
}

}  // namespace

bool CCDCheck::mayStartAt(const String &start, const String &connector) const
{
    if (is(connector, "com_message") && isParticipant(start)) return true;
    return defaultMayStartAt(start, connector);
}

bool CCDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (is(connector, "com_message") && isParticipant(from) && isParticipant(to)) return true;
    return defaultMayConnect(from, to, connector);
}

bool CCDCheck::mayPlaceOn(const String &, const String &) const
{
    return false;
}

}  // namespace pim
