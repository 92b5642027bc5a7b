/*
 * Lets generalization connectors run between a message definition and a rake node, and leaves the
 * rest to the note defaults, which call back into this class's mayHaveNote.
 */
#include "diagram/components/knowledge/checks/mgdcheck.h"

namespace pim {

bool MGDCheck::mayHaveNote(const String &type) const
{
    return !is(type, "note_conn") && !is(type, "message_gen");
}

bool MGDCheck::mayStartAt(const String &start, const String &connector) const
{
    if (is(connector, "message_gen_conn") && (is(start, "message_def") || is(start, "message_gen"))) return true;
    return defaultMayStartAt(start, connector);
}

bool MGDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    // Either direction passes, but two message_def ends are refused: they meet through a
    // message_gen.
    if (is(connector, "message_gen_conn") && joins(from, to, "message_def", "message_gen")) return true;
    return defaultMayConnect(from, to, connector);
}

bool MGDCheck::mayPlaceOn(const String &, const String &) const
{
    return false;
}

}  // namespace pim
