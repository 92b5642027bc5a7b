/*
 * Decides where transitions and event messages may run and what a super state may hold, falling
 * back to the base class for other pairs.
 */
#include "diagram/components/knowledge/checks/stdcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord transitionSources[] = {
    "state", "name_state", "history_state", "hor_compl_trans", "ver_compl_trans", "super_state", "start_state",
};
// Differs from the sources in one entry: final_state replaces start_state, so no transition enters
// a start state or leaves a final one.
constexpr ComponentTypeWord transitionTargets[] = {
    "state", "name_state", "history_state", "hor_compl_trans", "ver_compl_trans", "super_state", "final_state",
};

}  // namespace

int STDCheck::maxCount(const String &container, const String &type) const
{
    // This also makes allowsMany false for the pair, since 1 is not above 1.
    if (is(type, "history_state") && is(container, "super_state")) return 1;
    return DiagramCheck::maxCount(container, type);
}

bool STDCheck::allowsMany(const String &container, const String &type) const
{
    // Refused for every container, although maxCount still answers noLimit for a region.
    if (is(type, "state_region")) return false;
    return DiagramCheck::allowsMany(container, type);
}

bool STDCheck::mayStartAt(const String &start, const String &connector) const
{
    if (is(connector, "transition") && isOneOf(start, transitionSources)) return true;
    if (is(connector, "event_msg") && is(start, "transition")) return true;
    return defaultMayStartAt(start, connector);
}

bool STDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (is(connector, "transition") && isOneOf(from, transitionSources) && isOneOf(to, transitionTargets)) return true;
    // One direction only: the message starts on a transition, itself a connector, and ends at a
    // std_class.
    if (is(connector, "event_msg") && is(from, "transition") && is(to, "std_class")) return true;
    return defaultMayConnect(from, to, connector);
}

bool STDCheck::mayPlaceOn(const String &host, const String &placed) const
{
    return (is(placed, "state_region") || is(placed, "history_state")) && is(host, "super_state");
}

bool STDCheck::mustLieInside(const String &container, const String &type) const
{
    return is(container, "super_state") && is(type, "state_region");
}

}  // namespace pim
