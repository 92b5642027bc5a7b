/*
 * Holds the component and label tables of the nine diagram kinds as compile-time data, with one
 * KnowledgeTable per kind joining its two tables to a file type. Rows refer to each other by name
 * only: a label row names its component, and paired components name each other, so a renamed type
 * must be changed in every place it occurs. The builders enter the rows from top to bottom, which
 * makes row order the order of the facts. Types shared by several kinds, such as "note", are
 * repeated in each table that needs them.
 */
#include "diagram/components/knowledge/knowledgetables.h"

#include "diagram/components/knowledge/syntax/syntaxvariables.h"

namespace pim {

namespace {

// Short names for the allowed scopes in the label rows. A bit is 1 shifted by the scope's number,
// so scopeSystem, 1, has the bit 2 and scopeFile, 2, has the bit 4. The two columns must not be
// swapped: scopeFile read as a bit set would mean the system scope.
constexpr int phaseBit = phaseScopeBit;
constexpr int systemBit = systemScopeBit;
constexpr int fileBit = fileScopeBit;
// Goes with noScope in these tables. The number of noScope, 3, is not an empty set: as bits it
// would allow phase and system.
constexpr int noBit = 0;

// ---- Class diagram ----

constexpr ComponentRow cadComponents[] = {
    {"cad_class", NODE, {}, 120, 120, 2, 0, 1},
    {"cad_container", NODE, {}, 120, 120, 2, 0, 1},
    {"nary_assoc", NODE, {}, 90, 40, 2, 1, 0},
    {"link_attr_box", NODE, {}, 120, 40, 2, 0, 1},
    {"more_classes", NODE, {}, 120, 40, 2, 0, 0},
    {"generalization", RAKE_NODE, "generalization_conn", 20, 1, 1, 0, 0},
    {"overlap_gen", RAKE_NODE, "overlap_gen_conn", 20, 1, 1, 0, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"association", CONN},
    {"aggregation", CONN},
    {"qualif_assoc", CONN},
    {"qualif_aggr", CONN},
    {"nary_assoc_conn", CONN},
    {"generalization_conn", RAKE_CONN, "generalization"},
    {"overlap_gen_conn", RAKE_CONN, "overlap_gen"},
    {"loop", CONN},
    {"constraint", CONN},
    {"note_conn", CONN},
    {"propagation", CONO, {}, 35, 10, 0, 0, 1},
    {"link_attrib", CONO},
    {"Vertex", VERTEX},
};

// The first number and the last two columns go together in all label tables here: 0 comes with
// noSyntax and no items, 1 or 2 with a named syntax and one item, 3 with noSyntax and at least one
// item. The four association and aggregation types repeat the same five labels, and the two
// qualified ones add "qualifier" at the end. Labels are found per component, so the repeated
// "name" rows do not clash, but repeating a label within one component would replace its earlier
// fact. Types such as "loop" and "more_classes" have no rows and therefore no labels.
constexpr LabelRow cadLabels[] = {
    {"cad_class", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"cad_class", "attributes", 0, 0, 0, 0, noSyntax, {}},
    {"cad_class", "methods", 0, 0, 0, 0, noSyntax, {}},
    {"cad_container", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"cad_container", "attributes", 0, 0, 0, 0, noSyntax, {}},
    {"cad_container", "methods", 0, 0, 0, 0, noSyntax, {}},
    {"nary_assoc", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"link_attr_box", "attributes", 0, 0, 0, 0, noSyntax, {}},
    {"generalization", "name", 1, 0, 2, 0, dataSyntax, {{"de", scopeSystem, systemBit}}},
    {"overlap_gen", "name", 1, 0, 2, 0, dataSyntax, {{"de", scopeSystem, systemBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"association", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"association", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"association", "constraint_start", 0, 1, 1, 0, noSyntax, {}},
    {"association", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"association", "constraint_end", 0, 1, 1, 0, noSyntax, {}},
    {"aggregation", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"aggregation", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"aggregation", "constraint_start", 0, 1, 1, 0, noSyntax, {}},
    {"aggregation", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"aggregation", "constraint_end", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_assoc", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"qualif_assoc", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_assoc", "constraint_start", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_assoc", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_assoc", "constraint_end", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_assoc", "qualifier", 1, 1, 1, 0, dataSyntax, {{"de", scopeFile, fileBit}}},
    {"qualif_aggr", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"qualif_aggr", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_aggr", "constraint_start", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_aggr", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_aggr", "constraint_end", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_aggr", "qualifier", 1, 1, 1, 0, dataSyntax, {{"de", scopeFile, fileBit}}},
    {"nary_assoc_conn", "role", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"nary_assoc_conn", "constraint", 0, 1, 1, 0, noSyntax, {}},
    {"constraint", "constraint", 0, 1, 1, 1, noSyntax, {}},
    {"propagation", "name", 2, 1, 2, 0, processSyntax, {{"pe", scopeFile, fileBit}}},
    {"link_attrib", "name_type", 3, 1, 1, 0, noSyntax, {{"de", noScope, noBit}, {"cl", scopePhase, phaseBit}}},
};

// ---- Class definition matrix ----

constexpr ComponentRow cdmComponents[] = {
    {"attribute", ROW},
    {"method", ROW},
    {"parameter", CELL},
};

// All three types carry one "name_type" label that lists two items, the named thing first and its
// class second. Only a parameter's "de" item has a scope, the file; the names of attributes and
// methods have noScope with no allowed scope. The "cl" item has phase scope in each row.
constexpr LabelRow cdmLabels[] = {
    {"attribute", "name_type", 3, 1, 1, 0, noSyntax, {{"de", noScope, noBit}, {"cl", scopePhase, phaseBit}}},
    {"method", "name_type", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"cl", scopePhase, phaseBit}}},
    {"parameter", "name_type", 3, 1, 1, 0, noSyntax, {{"de", scopeFile, fileBit}, {"cl", scopePhase, phaseBit}}},
};

// ---- Class communication diagram ----

constexpr ComponentRow ccdComponents[] = {
    {"ccd_class", NODE, {}, 120, 40, 2, 0, 0},
    {"ccd_class_ref", NODE, {}, 120, 40, 2, 0, 0},
    {"ccd_container", NODE, {}, 120, 40, 2, 0, 0},
    {"subject", NODE, {}, 120, 40, 2, 0, 0},
    {"ccd_actor", NODE, {}, 120, 40, 2, 0, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"com_message", CONN},
    {"note_conn", CONN},
    {"Vertex", VERTEX},
};

// The five node types besides the note share one pattern: a "name" that refers to a "cl" item in
// phase scope. The message connector refers to a "pe" item in system scope instead, and note_conn
// has no label.
constexpr LabelRow ccdLabels[] = {
    {"ccd_class", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"ccd_class_ref", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"ccd_container", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"subject", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"ccd_actor", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"com_message", "name", 2, 1, 1, 1, processSyntax, {{"pe", scopeSystem, systemBit}}},
};

// ---- Collaboration diagram ----

constexpr ComponentRow codComponents[] = {
    {"cod_actor", NODE, {}, 30, 50, 3, 0, 0},
    {"instance", NODE, {}, 120, 40, 2, 0, 0},
    {"nary_link", NODE, {}, 90, 40, 2, 1, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"link", CONN},
    {"aggr_link", CONN},
    {"qualif_link", CONN},
    {"qualif_aggr_link", CONN},
    {"nary_link_conn", CONN},
    {"note_conn", CONN},
    {"cod_message", CONO, {}, 35, 10, 0, 0, 1},
    {"Vertex", VERTEX},
};

// The four link types follow the class diagram's associations without the constraint labels. Their
// "qualifier" differs as well: it is plain text with no item here, while in the class diagram it
// refers to a "de" item in file scope. A "cod_message" lists "pe" before "de", the same two items
// and scopes as the "event" of an "etd_event".
constexpr LabelRow codLabels[] = {
    {"cod_actor", "name", 1, 1, 0, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"instance", "name_type", 3, 1, 1, 0, noSyntax, {{"de", scopeFile, fileBit}, {"cl", scopePhase, phaseBit}}},
    {"nary_link", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"link", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"link", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"link", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"aggr_link", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"aggr_link", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"aggr_link", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_link", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"qualif_link", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_link", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_link", "qualifier", 0, 1, 1, 0, noSyntax, {}},
    {"qualif_aggr_link", "name", 1, 1, 1, 1, classSyntax, {{"cl", scopeSystem, systemBit}}},
    {"qualif_aggr_link", "role_start", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_aggr_link", "role_end", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"qualif_aggr_link", "qualifier", 0, 1, 1, 0, noSyntax, {}},
    {"nary_link_conn", "role", 1, 1, 1, 0, dataSyntax, {{"de", noScope, noBit}}},
    {"cod_message", "event", 3, 1, 2, 0, noSyntax, {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
};

// ---- Data flow diagram ----

constexpr ComponentRow dfdComponents[] = {
    {"data_proc", NODE, {}, 120, 40, 2, 1, 0},
    {"data_store", NODE, {}, 90, 40, 2, 0, 0},
    {"dfd_actor", NODE, {}, 120, 40, 2, 0, 0},
    {"dfd_anchor", NODE, {}, 4, 4, 0, 0, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"data_vertex", DIV_CONV_NODE, "data_flow", 1, 1, 0, 1, 0},
    {"ctrl_vertex", DIV_CONV_NODE, "ctrl_flow", 1, 1, 0, 1, 0},
    {"update_vertex", DIV_CONV_NODE, "update_flow", 1, 1, 0, 1, 0},
    {"result_vertex", DIV_CONV_NODE, "result_flow", 1, 1, 0, 1, 0},
    {"data_flow", DIV_CONV_CONN, "data_vertex"},
    {"update_flow", DIV_CONV_CONN, "update_vertex"},
    {"result_flow", DIV_CONV_CONN, "result_vertex"},
    {"ctrl_flow", DIV_CONV_CONN, "ctrl_vertex"},
    {"note_conn", CONN},
    {"Vertex", VERTEX},
};

// The item follows the role of the component: "pe" for processes and control flows, "de" for
// stores, data flows and update flows, "cl" for actors. A "result_flow" has no row, so looking up
// its "name" gives null, unlike the other three flows. The split and join vertices and
// "dfd_anchor" have no labels either; a flow's name belongs to the flow type, not to its vertex
// type.
constexpr LabelRow dfdLabels[] = {
    {"data_proc", "name", 1, 1, 1, 0, processSyntax, {{"pe", scopeSystem, systemBit}}},
    {"data_store", "name", 1, 1, 1, 0, dataSyntax, {{"de", scopeSystem, systemBit}}},
    {"dfd_actor", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"data_flow", "name", 2, 1, 1, 1, dataSyntax, {{"de", scopeSystem, systemBit}}},
    {"update_flow", "name", 2, 1, 1, 1, dataSyntax, {{"de", scopeSystem, systemBit}}},
    {"ctrl_flow", "name", 2, 1, 1, 1, processSyntax, {{"pe", scopeSystem, systemBit}}},
};

// ---- Sequence diagram ----

constexpr ComponentRow etdComponents[] = {
    {"etd_object", NODE, {}, 3, 200, 5, 0, 3},
    {"etd_initiator", NODE, {}, 3, 200, 5, 0, 3},
    {"etd_timing_constr", NODE, {}, 4, 4, 0, 0, 1},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"etd_event", CONN},
    {"note_conn", CONN},
    {"in_scope_region", CONO, {}, 5, 90, 5, 0, 3},
    {"object_termination", CONO, {}, 30, 30, 0, 0, 3},
    {"Vertex", VERTEX},
};

// Objects and initiators have the same "name_type" label, a "de" item in file scope and a "cl"
// item in phase scope. Of the three labels on an "etd_event" only "event" refers to items; the two
// timing marks are plain text. Activation boxes and terminations have no labels.
constexpr LabelRow etdLabels[] = {
    {"etd_object", "name_type", 3, 1, 2, 0, noSyntax, {{"de", scopeFile, fileBit}, {"cl", scopePhase, phaseBit}}},
    {"etd_initiator", "name_type", 3, 1, 2, 0, noSyntax, {{"de", scopeFile, fileBit}, {"cl", scopePhase, phaseBit}}},
    {"etd_timing_constr", "timing_constraint", 0, 0, 0, 0, noSyntax, {}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"etd_event", "event", 3, 1, 1, 1, noSyntax, {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
    {"etd_event", "timing_mark_start", 0, 1, 1, 0, noSyntax, {}},
    {"etd_event", "timing_mark_end", 0, 1, 1, 0, noSyntax, {}},
};

// ---- Message generalization diagram ----

constexpr ComponentRow mgdComponents[] = {
    {"message_def", NODE, {}, 120, 40, 2, 0, 0},
    {"message_gen", RAKE_NODE, "message_gen_conn", 20, 1, 1, 0, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"message_gen_conn", RAKE_CONN, "message_gen"},
    {"note_conn", CONN},
    {"Vertex", VERTEX},
};

// The rake node "message_gen" has no label here, whereas the class diagram's rake nodes each have
// a "name".
constexpr LabelRow mgdLabels[] = {
    {"message_def", "name", 1, 1, 1, 0, processSyntax, {{"pe", scopeSystem, systemBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
};

// ---- State transition diagram ----

constexpr ComponentRow stdComponents[] = {
    {"name_state", NODE, {}, 120, 40, 2, 0, 1},
    {"state", NODE, {}, 120, 40, 2, 0, 1},
    {"super_state", NODE, {}, 200, 200, 2, 0, 1},
    {"ver_compl_trans", NODE, {}, 3, 60, 5, 0, 3},
    {"hor_compl_trans", NODE, {}, 60, 3, 4, 0, 2},
    {"std_class", NODE, {}, 120, 40, 2, 0, 0},
    {"start_state", NODE, {}, 14, 14, 3, 1, 0},
    {"final_state", NODE, {}, 28, 28, 3, 1, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"transition", CONN},
    {"event_msg", CONN},
    {"note_conn", CONN},
    {"state_region", CONO, {}, 120, 40, 2, 0, 1},
    {"history_state", CONO, {}, 20, 20, 1, 1, 0},
    {"state_action", CONO},
    {"activity", CONO},
    {"Vertex", VERTEX},
};

// The two "compl_trans" nodes and "transition" carry the same five labels, from "editor_only" to
// "send_clause". A "pe" item has noScope in "event" and "action" but system scope in
// "send_clause". "state_action" leaves out "editor_only", and its "event" is the one label in
// these tables with three items, the third being "rs". State names use "st" with noScope, but a
// final state's name refers to "pe" and "de" and has no state syntax. "history_state" has no
// labels.
constexpr LabelRow stdLabels[] = {
    {"name_state", "name", 1, 1, 1, 0, stateSyntax, {{"st", noScope, noBit}}},
    {"state", "name", 1, 1, 1, 0, stateSyntax, {{"st", noScope, noBit}}},
    {"state", "editor_only", 0, 0, 0, 0, noSyntax, {}},
    {"super_state", "name", 1, 1, 1, 0, stateSyntax, {{"st", noScope, noBit}}},
    {"ver_compl_trans", "editor_only", 0, 1, 0, 0, noSyntax, {}},
    {"ver_compl_trans", "event", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"ver_compl_trans", "condition", 0, 1, 1, 0, noSyntax, {}},
    {"ver_compl_trans", "action", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"ver_compl_trans",
     "send_clause",
     3,
     1,
     1,
     0,
     noSyntax,
     {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
    {"hor_compl_trans", "editor_only", 0, 0, 1, 0, noSyntax, {}},
    {"hor_compl_trans", "event", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"hor_compl_trans", "condition", 0, 1, 1, 0, noSyntax, {}},
    {"hor_compl_trans", "action", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"hor_compl_trans",
     "send_clause",
     3,
     1,
     1,
     0,
     noSyntax,
     {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
    {"std_class", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"start_state", "name", 1, 2, 1, 0, stateSyntax, {{"st", noScope, noBit}}},
    {"final_state", "name", 3, 0, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"transition", "editor_only", 0, 1, 1, 1, noSyntax, {}},
    {"transition", "event", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"transition", "condition", 0, 1, 1, 0, noSyntax, {}},
    {"transition", "action", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"transition", "send_clause", 3, 1, 1, 0, noSyntax, {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
    {"event_msg", "event", 3, 1, 1, 1, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"state_region", "name", 1, 1, 0, 0, stateSyntax, {{"st", noScope, noBit}}},
    {"state_action",
     "event",
     3,
     1,
     1,
     0,
     noSyntax,
     {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}, {"rs", scopeSystem, systemBit}}},
    {"state_action", "condition", 0, 1, 1, 0, noSyntax, {}},
    {"state_action", "action", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}, {"de", scopeFile, fileBit}}},
    {"state_action", "send_clause", 3, 1, 1, 0, noSyntax, {{"pe", scopeSystem, systemBit}, {"de", scopeFile, fileBit}}},
    {"activity", "name", 3, 1, 1, 0, noSyntax, {{"pe", noScope, noBit}}},
};

// ---- Use case diagram ----

constexpr ComponentRow ucdComponents[] = {
    {"use_case", NODE, {}, 120, 40, 2, 1, 0},
    {"ucd_actor", NODE, {}, 30, 50, 3, 0, 0},
    {"note", NODE, {}, 120, 40, 2, 0, 1},
    {"und_com_assoc", CONN},
    {"dir_com_assoc", CONN},
    {"use_case_gen", CONN},
    {"note_conn", CONN},
    {"Vertex", VERTEX},
};

// A use case is named through a "cl" item with the class syntax, just like an actor, not through a
// "pe" item. The two communication types do use "pe", in system scope. "use_case_gen" has no
// label.
constexpr LabelRow ucdLabels[] = {
    {"use_case", "name", 1, 1, 1, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"ucd_actor", "name", 1, 1, 0, 0, classSyntax, {{"cl", scopePhase, phaseBit}}},
    {"note", "note_text", 0, 0, 0, 0, noSyntax, {}},
    {"und_com_assoc", "name", 1, 1, 1, 1, processSyntax, {{"pe", scopeSystem, systemBit}}},
    {"dir_com_assoc", "name", 1, 1, 1, 1, processSyntax, {{"pe", scopeSystem, systemBit}}},
};

}  // namespace

// The file type goes into each fact except those of VERTEX rows: "association" answers "cad",
// while "Vertex" answers an empty string.
constexpr KnowledgeTable cadKnowledge{"cad", cadComponents, cadLabels};
// Shares no type name with the other tables, so the moment it is built does not affect which fact
// is current.
constexpr KnowledgeTable cdmKnowledge{"cdm", cdmComponents, cdmLabels};
constexpr KnowledgeTable ccdKnowledge{"ccd", ccdComponents, ccdLabels};
constexpr KnowledgeTable codKnowledge{"cod", codComponents, codLabels};
// The eight flow and vertex rows pair up in both directions, "data_flow" with "data_vertex" and so
// on; a new flow type needs both rows, each naming the other.
constexpr KnowledgeTable dfdKnowledge{"dfd", dfdComponents, dfdLabels};
constexpr KnowledgeTable etdKnowledge{"etd", etdComponents, etdLabels};
constexpr KnowledgeTable mgdKnowledge{"mgd", mgdComponents, mgdLabels};
constexpr KnowledgeTable stdKnowledge{"std", stdComponents, stdLabels};
// The "note" rows are equal in every table that has them, so a later kind's fact changes only the
// file type that "note" answers.
constexpr KnowledgeTable ucdKnowledge{"ucd", ucdComponents, ucdLabels};

}  // namespace pim
