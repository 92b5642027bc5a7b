/*
 * Answers which kind a component type has from a constant table, unless other facts are installed.
 * Callers go through ComponentFacts::current(), which picks the installed facts or the single
 * KindTable of this translation unit. The choice rests on one shared pointer that install() sets
 * and does not own.
 */
#include "repository/context/semantic/componentfacts.h"

#include <cstring>
#include <iterator>

namespace pim {

namespace {

// The kind is held as an int but takes ComponentKind values, which kindOf returns unchanged.
struct KindRow {
    const char *componentType;
    int kind;
};

// The kinds of every component type that the built-in semantic types name.
const KindRow kindRows[] = {
    {"cad_class", compNode},
    {"cad_container", compNode},
    {"ccd_actor", compNode},
    {"ccd_class", compNode},
    {"ccd_class_ref", compNode},
    {"ccd_container", compNode},
    {"cod_actor", compNode},
    {"data_proc", compNode},
    {"data_store", compNode},
    {"dfd_actor", compNode},
    {"dfd_anchor", compNode},
    {"etd_initiator", compNode},
    {"etd_object", compNode},
    {"etd_timing_constr", compNode},
    {"final_state", compNode},
    {"hor_compl_trans", compNode},
    {"instance", compNode},
    {"link_attr_box", compNode},
    {"message_def", compNode},
    {"name_state", compNode},
    {"nary_assoc", compNode},
    {"nary_link", compNode},
    {"note", compNode},
    {"start_state", compNode},
    {"state", compNode},
    {"std_class", compNode},
    {"subject", compNode},
    {"super_state", compNode},
    {"ucd_actor", compNode},
    {"use_case", compNode},
    {"ver_compl_trans", compNode},
    {"generalization", compRakeNode},
    {"message_gen", compRakeNode},
    {"overlap_gen", compRakeNode},
    {"ctrl_vertex", compDivConvNode},
    {"data_vertex", compDivConvNode},
    {"result_vertex", compDivConvNode},
    {"update_vertex", compDivConvNode},
    {"aggr_link", compConn},
    {"aggregation", compConn},
    {"association", compConn},
    {"com_message", compConn},
    {"constraint", compConn},
    {"dir_com_assoc", compConn},
    {"etd_event", compConn},
    {"event_msg", compConn},
    {"link", compConn},
    {"loop", compConn},
    {"nary_assoc_conn", compConn},
    {"nary_link_conn", compConn},
    {"note_conn", compConn},
    {"qualif_aggr", compConn},
    {"qualif_aggr_link", compConn},
    {"qualif_assoc", compConn},
    {"qualif_link", compConn},
    {"transition", compConn},
    {"und_com_assoc", compConn},
    {"use_case_gen", compConn},
    {"generalization_conn", compRakeConn},
    {"message_gen_conn", compRakeConn},
    {"overlap_gen_conn", compRakeConn},
    {"ctrl_flow", compDivConvConn},
    {"data_flow", compDivConvConn},
    {"result_flow", compDivConvConn},
    {"update_flow", compDivConvConn},
    {"activity", compCono},
    {"cod_message", compCono},
    {"history_state", compCono},
    {"in_scope_region", compCono},
    {"link_attrib", compCono},
    {"object_termination", compCono},
    {"propagation", compCono},
    {"state_action", compCono},
    {"state_region", compCono},
};

// The fallback facts: stateless, so one shared instance serves all callers.
class KindTable : public ComponentFacts {
public:
    // The rows are constants, so there is nothing to build.
    void prepare() override {}
    int kindOf(const String &componentType) const override
    {
        // The whole name must match, case included: "nary_assoc" gives compNode, while
        // "nary_assoc_conn" gives compConn. The row order does not affect the result as long as a
        // name has one row.
        for (const KindRow &row : kindRows)
            if (std::strcmp(row.componentType, componentType.text()) == 0) return row.kind;
        // No row carries compVertex, compRow or compCell, so such types end here too.
        return compNone;
    }
    String fileTypeOf(const String &) const override { return String(); }
};

KindTable kindTable;
// Not owned: whoever installed the facts must install others, or null, before destroying them.
ComponentFacts *installed = nullptr;

}  // namespace

// A reference taken before an install() still means the earlier facts, so ask again instead of
// keeping it.
ComponentFacts &ComponentFacts::current()
{
    return installed ? *installed : kindTable;
}

void ComponentFacts::install(ComponentFacts *facts)
{
    installed = facts;
}

}  // namespace pim
