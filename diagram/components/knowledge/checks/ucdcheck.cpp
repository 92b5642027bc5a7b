/*
 * Admits generalizations between use cases and communications between an actor and a use case,
 * then falls back to the note defaults.
 */
#include "diagram/components/knowledge/checks/ucdcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord communications[] = {"und_com_assoc", "dir_com_assoc"};

bool isCommunication(const String &type)
{
    return isOneOf(type, communications);
}

}  // namespace

bool UCDCheck::mayStartAt(const String &start, const String &connector) const
{
    if (is(connector, "use_case_gen") && is(start, "use_case")) return true;
    // The start alone cannot settle the pair: an actor passes here, but mayConnect still refuses a
    // second actor as the other end.
    if (isCommunication(connector) && (is(start, "ucd_actor") || is(start, "use_case"))) return true;
    return defaultMayStartAt(start, connector);
}

bool UCDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (is(connector, "use_case_gen") && is(from, "use_case") && is(to, "use_case")) return true;
    if (isCommunication(connector) && joins(from, to, "ucd_actor", "use_case")) return true;
    return defaultMayConnect(from, to, connector);
}

bool UCDCheck::mayPlaceOn(const String &, const String &) const
{
    return false;
}

}  // namespace pim
