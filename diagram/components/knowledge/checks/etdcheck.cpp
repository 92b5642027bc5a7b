#include "diagram/components/knowledge/checks/etdcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord lifeLines[] = {"object_termination", "etd_object", "etd_initiator"};

bool isLifeLine(const String &type)
{
    return isOneOf(type, lifeLines);
}

}  // namespace

int ETDCheck::maxCount(const String &container, const String &type) const
{
    if (is(type, "object_termination") && is(container, "etd_object")) return 1;
    return DiagramCheck::maxCount(container, type);
}

bool ETDCheck::mayStartAt(const String &start, const String &connector) const
{
    if (is(connector, "etd_event") && isLifeLine(start)) return true;
    return defaultMayStartAt(start, connector);
}

bool ETDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (is(connector, "etd_event") && isLifeLine(from) && isLifeLine(to)) return true;
    return defaultMayConnect(from, to, connector);
}

// An activation box lies on a lifeline, or on another box: a call back into an object that is
// busy, which the editor builds and draws nested.
bool ETDCheck::mayPlaceOn(const String &host, const String &placed) const
{
    if (is(placed, "in_scope_region") && (isLifeLine(host) || is(host, "in_scope_region"))) return true;
    return is(placed, "object_termination") && is(host, "etd_object");
}

}  // namespace pim
