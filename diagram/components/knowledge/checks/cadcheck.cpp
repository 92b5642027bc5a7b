/*
 * Answers, from type names alone, where a connector may start, what it may join, what may carry a
 * note and what may be placed on what. The start and connect rules are chains of permissions: the
 * first match says yes, and a pair that none admits goes to the default rule. A start is judged
 * before the other end is known, so it can be allowed although a given pair is then refused.
 */
#include "diagram/components/knowledge/checks/cadcheck.h"

namespace pim {

namespace {

constexpr ComponentTypeWord classes[] = {"cad_class", "cad_container"};
constexpr ComponentTypeWord associations[] = {"association", "aggregation", "qualif_assoc", "qualif_aggr"};

// The connectors of a generalization and the rake node where they meet.
struct Rake {
    ComponentTypeWord connector;
    ComponentTypeWord node;
};
// Each connector is paired with its own node, so "generalization_conn" gets no permission at an
// "overlap_gen" node.
constexpr Rake rakes[] = {{"generalization_conn", "generalization"}, {"overlap_gen_conn", "overlap_gen"}};
// A list of exclusions: a type missing here counts as constrainable, so a new type that must not
// take constraints has to be added.
constexpr ComponentTypeWord unconstrainable[] = {
    "constraint",       "nary_assoc_conn", "loop",        "generalization_conn",
    "overlap_gen_conn", "generalization",  "overlap_gen", "more_classes",
    "propagation",      "note_conn",       "note",
};

bool isClass(const String &type)
{
    return isOneOf(type, classes);
}

bool isAssociation(const String &type)
{
    return isOneOf(type, associations);
}

bool isConstrainable(const String &type)
{
    return !isOneOf(type, unconstrainable);
}

// Generalizations start at a class, at their rake node or at one of their own connectors.
bool rakeMayStartAt(const String &start, const String &connector)
{
    // The connector must match the row as well as the start: "overlap_gen_conn" may start at
    // "overlap_gen", but "generalization_conn" finds no row that admits it there.
    for (const Rake &rake : rakes)
        if (connector == rake.connector && (isClass(start) || start == rake.node || start == rake.connector))
            return true;
    return false;
}

// From a class to a class, to "more_classes" or to their rake node, or from the rake node on.
bool rakeMayConnect(const String &from, const String &to, const String &connector)
{
    // Direction matters: "cad_class" to "generalization" passes by the first test and
    // "generalization" to "cad_class" by the second, while node to node passes neither.
    for (const Rake &rake : rakes) {
        if (!(connector == rake.connector)) continue;
        const bool toSuperclass = isClass(to) || to == ComponentTypeWord("more_classes");
        if (isClass(from) && (toSuperclass || to == rake.node)) return true;
        if (from == rake.node && toSuperclass) return true;
    }
    return false;
}

}  // namespace

bool CADCheck::mayHaveNote(const String &type) const
{
    // Only the nodes of the generalizations are refused; their connectors, such as
    // "generalization_conn", may have a note.
    return !is(type, "note_conn") && !is(type, "generalization") && !is(type, "overlap_gen");
}

bool CADCheck::mayStartAt(const String &start, const String &connector) const
{
    if (isAssociation(connector) && isClass(start)) return true;
    if (is(connector, "nary_assoc_conn") && (isClass(start) || is(start, "nary_assoc"))) return true;
    if (rakeMayStartAt(start, connector)) return true;
    if (is(connector, "loop") && (isAssociation(start) || is(start, "nary_assoc"))) return true;
    if (is(connector, "constraint") && isConstrainable(start)) return true;
    return defaultMayStartAt(start, connector);
}

bool CADCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (isAssociation(connector) && isClass(from) && isClass(to)) return true;
    // Either direction will do, but one end must be a class and the other the "nary_assoc" node.
    if (is(connector, "nary_assoc_conn") &&
        ((isClass(from) && is(to, "nary_assoc")) || (is(from, "nary_assoc") && isClass(to))))
        return true;
    if (rakeMayConnect(from, to, connector)) return true;
    // One way only: a loop leaves the association and ends at the class or the "link_attr_box".
    if (is(connector, "loop") && (isAssociation(from) || is(from, "nary_assoc")) &&
        (isClass(to) || is(to, "link_attr_box")))
        return true;
    if (is(connector, "constraint") && isConstrainable(from) && isConstrainable(to)) return true;
    return defaultMayConnect(from, to, connector);
}

bool CADCheck::mayPlaceOn(const String &host, const String &placed) const
{
    // There is no default to fall back on here, so any other pair is refused.
    return is(placed, "propagation") && isAssociation(host);
}

}  // namespace pim
