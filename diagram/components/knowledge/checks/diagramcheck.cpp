/*
 * Answers the questions a kind leaves to its defaults: no limits, nothing forced inside a
 * container, and note connectors as the sole connector that is allowed.
 */
#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

DiagramCheck::~DiagramCheck() = default;

int DiagramCheck::maxCount(const String &, const String &) const
{
    return noLimit;
}

bool DiagramCheck::allowsMany(const String &container, const String &type) const
{
    // A limit of 1 gives false and noLimit gives true; a kind that overrides maxCount changes this
    // answer too.
    return maxCount(container, type) > 1;
}

bool DiagramCheck::mayHaveNote(const String &type) const
{
    return !is(type, "note_conn");
}

bool DiagramCheck::mayStartAt(const String &start, const String &connector) const
{
    return defaultMayStartAt(start, connector);
}

bool DiagramCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    return defaultMayConnect(from, to, connector);
}

bool DiagramCheck::mustLieInside(const String &, const String &) const
{
    return false;
}

int DiagramCheck::maxPerDiagram(const String &) const
{
    return noLimit;
}

bool DiagramCheck::defaultMayStartAt(const String &start, const String &connector) const
{
    // A note itself passes mayHaveNote, so the connector may be drawn from either end.
    return is(connector, "note_conn") && mayHaveNote(start);
}

bool DiagramCheck::defaultMayConnect(const String &from, const String &to, const String &connector) const
{
    // Two notes, or two types that are not notes, compare equal and are refused.
    return is(connector, "note_conn") && mayHaveNote(from) && mayHaveNote(to) && (is(from, "note") != is(to, "note"));
}

}  // namespace pim
