/*
 * Judges links between instances and actors, n-ary links and the messages placed on them. The
 * default rules may say yes first; the kind's own rules can only add permissions, never withdraw
 * one.
 */
#include "diagram/components/knowledge/checks/codcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord links[] = {"link", "aggr_link", "qualif_link", "qualif_aggr_link"};

bool isLink(const String &type)
{
    return isOneOf(type, links);
}

}  // namespace

// The note rules come first in this kind.
bool CODCheck::mayStartAt(const String &start, const String &connector) const
{
    if (defaultMayStartAt(start, connector)) return true;
    if (isLink(connector) && is(start, "instance")) return true;
    // Only the plain "link" is admitted at an actor; "aggr_link" and the qualified kinds need an
    // instance.
    if (is(connector, "link") && is(start, "cod_actor")) return true;
    return is(connector, "nary_link_conn") && (is(start, "instance") || is(start, "nary_link"));
}

bool CODCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (defaultMayConnect(from, to, connector)) return true;
    if (isLink(connector) && is(from, "instance") && is(to, "instance")) return true;
    if (is(connector, "link") && joins(from, to, "instance", "cod_actor")) return true;
    return is(connector, "nary_link_conn") && joins(from, to, "instance", "nary_link");
}

bool CODCheck::mayPlaceOn(const String &host, const String &placed) const
{
    // A message may sit on any of the four link types or on an n-ary link's connector, but not on
    // the "nary_link" node.
    return is(placed, "cod_message") && (isLink(host) || is(host, "nary_link_conn"));
}

}  // namespace pim
