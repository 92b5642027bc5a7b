#include "diagram/components/knowledge/checks/dfdcheck.h"

#include "diagram/components/knowledge/compknowledgedb.h"

namespace pim {

namespace {

// What the knowledge says of an end; a type without a fact is of kind NONE.
struct End {
    explicit End(const String &type) : fact(CompKnowledgeDB::findCompFact(type)), kind(fact ? fact->kind : NONE) {}

    bool isVertexOf(const String &connector) const { return kind == DIV_CONV_NODE && fact->pairedType == connector; }

    const CompFact *fact;
    int kind;
};

}  // namespace

bool DFDCheck::mayStartAt(const String &start, const String &connector) const
{
    const End end(start);
    // A vertex starts only the flows of its own kind.
    if (end.kind == DIV_CONV_NODE) return end.isVertexOf(connector);
    if (end.kind == NODE && !is(start, "note")) {
        if ((is(connector, "result_flow") || is(connector, "ctrl_flow")) && !is(start, "data_store")) return true;
        if (is(connector, "data_flow") || is(connector, "update_flow")) return true;
    }
    return defaultMayStartAt(start, connector);
}

bool DFDCheck::mayConnect(const String &from, const String &to, const String &connector) const
{
    if (!DFDCheck::mayStartAt(from, connector)) return false;
    const End end(to);
    if (end.kind == DIV_CONV_NODE) return end.isVertexOf(connector);
    if (end.kind == NODE && !is(to, "note") && !is(connector, "note_conn")) {
        // Nothing flows from one store straight into another.
        if (is(from, "data_store") && is(to, "data_store")) return defaultMayConnect(from, to, connector);
        if (!is(connector, "result_flow") || is(to, "data_store")) return true;
    }
    return defaultMayConnect(from, to, connector);
}

bool DFDCheck::mayPlaceOn(const String &, const String &) const
{
    return false;
}

}  // namespace pim
