// The editing rules of every diagram kind, asked as the editor's rule wrapper asks them.
#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/components/knowledge/checks/ccdcheck.h"
#include "diagram/components/knowledge/checks/codcheck.h"
#include "diagram/components/knowledge/checks/dfdcheck.h"
#include "diagram/components/knowledge/checks/etdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/checks/mgdcheck.h"
#include "diagram/components/knowledge/checks/stdcheck.h"
#include "diagram/components/knowledge/checks/ucdcheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pim {
namespace {

// Gives each call a new rule object of the kind, owned by the caller and seen through the common
// base class, so that both tests can put the same questions to all eight kinds.
std::unique_ptr<DiagramCheck> checkOf(const std::string &kind)
{
    if (kind == "cad") return std::make_unique<CADCheck>();
    if (kind == "ccd") return std::make_unique<CCDCheck>();
    if (kind == "cod") return std::make_unique<CODCheck>();
    if (kind == "dfd") return std::make_unique<DFDCheck>();
    if (kind == "etd") return std::make_unique<ETDCheck>();
    if (kind == "mgd") return std::make_unique<MGDCheck>();
    if (kind == "std") return std::make_unique<STDCheck>();
    // "ucd" is not compared: whatever is not named above ends here, so a misspelt kind in a table
    // is answered by the use case rules instead of being reported.
    return std::make_unique<UCDCheck>();
}

// Taken from the rule classes themselves, so that the expected answers follow if the number behind
// noLimit changes.
constexpr int unlimited = DiagramCheck::noLimit;

// One question and its expected answer as plain data. What first and second hold depends on the
// operation: for mayConnect they are the start and the far end of the connector, for mayStartAt
// the node and the connector type, for mayPlaceOn and mustLieInside the carrier and what is put on
// it.
struct Rule {
    const char *kind;
    const char *operation;
    const char *first;
    const char *second;
    // Rows of the other operations hold "" here, since ask builds a String from this field
    // whatever the operation is.
    const char *connector;  // mayConnect only
    // Compared for equality, so a yes must arrive as exactly 1. In a maxCount row 1 means one
    // item, not yes.
    int answer;  // 1 yes, 0 no; maxCount its number
};

// Turns the name of an operation into the call, so a new case needs only a table row. The three
// Strings are built for every row, although mayConnect alone reads the connector, and mayHaveNote
// and maxPerDiagram read just the first.
int ask(const DiagramCheck &check, const Rule &rule)
{
    // A std::string makes the comparisons below compare characters; two plain pointers would be
    // compared by address.
    const std::string operation = rule.operation;
    const String first(rule.first), second(rule.second), connector(rule.connector);
    // The number itself, where allowsMany gives the yes or no for the same pair: an etd_object
    // takes one object_termination, so its rows expect 1 and 0, while those of etd_initiator
    // expect unlimited and 1.
    if (operation == "maxCount") return check.maxCount(first, second);
    if (operation == "allowsMany") return check.allowsMany(first, second);
    if (operation == "mayHaveNote") return check.mayHaveNote(first);
    if (operation == "mayStartAt") return check.mayStartAt(first, second);
    // The order of the ends counts: in a class diagram generalization_conn may run from cad_class
    // to more_classes, but not from more_classes to cad_class.
    if (operation == "mayConnect") return check.mayConnect(first, second, connector);
    if (operation == "mayPlaceOn") return check.mayPlaceOn(first, second);
    if (operation == "mustLieInside") return check.mustLieInside(first, second);
    // The last case takes every name not compared above, so an operation added to the table needs
    // its own line before this one, or its row is answered with the limit per diagram.
    return check.maxPerDiagram(first);
}

// A main node of each kind, which may have a note.
const char *const mainNodes[][2] = {
    {"cad", "cad_class"},  {"ccd", "ccd_class"},   {"cod", "instance"}, {"dfd", "data_proc"},
    {"etd", "etd_object"}, {"mgd", "message_def"}, {"std", "state"},    {"ucd", "use_case"},
};

// Puts the same questions to the main node of each kind, showing that the rule for notes is common
// to them all: exactly one end of a note_conn is a note, and it may be either end.
TEST(DiagramCheck, NoteConnectorsJoinANoteToWhatMayHaveOneInEveryKind)
{
    // The data flow rules draw on the knowledge of the ends, so it is built before the first
    // question. Each test does this for itself, because a test may be run alone or in another
    // order.
    initDFDKnowledge();
    for (const auto &[kind, node] : mainNodes) {
        // Adds the kind to every failure inside the loop; the expectations are the same lines for
        // all kinds, so the line alone would not tell which one failed.
        SCOPED_TRACE(kind);
        std::unique_ptr<DiagramCheck> check = checkOf(kind);
        // Here just one end is known. Both the note and the node may begin the connector, which is
        // why the pairs of ends are asked about separately below.
        EXPECT_TRUE(check->mayStartAt("note", "note_conn"));
        EXPECT_TRUE(check->mayStartAt(node, "note_conn"));
        EXPECT_TRUE(check->mayConnect("note", node, "note_conn"));
        EXPECT_TRUE(check->mayConnect(node, "note", "note_conn"));
        // Each end could start a note_conn by itself, yet the pair is refused: an answer for two
        // ends cannot be put together from two answers of mayStartAt.
        EXPECT_FALSE(check->mayConnect("note", "note", "note_conn"));
        EXPECT_FALSE(check->mayConnect(node, node, "note_conn"));
        // A note connector cannot carry a note of its own; the next line asks for the same rule
        // through mayConnect, with the connector type as the far end.
        EXPECT_FALSE(check->mayHaveNote("note_conn"));
        EXPECT_FALSE(check->mayConnect("note", "note_conn", "note_conn"));
        // The limit for the diagram as a whole, apart from maxCount, which is asked about a pair
        // of types.
        EXPECT_EQ(check->maxPerDiagram(node), unlimited);
        // The container comes first, as in the row for super_state and state_region; a note may
        // therefore lie outside the node.
        EXPECT_FALSE(check->mustLieInside(node, "note"));
    }
}

// Many rows come in near pairs that differ in one field, to pin down what decides the answer. A
// loop to link_attr_box is allowed from qualif_assoc and refused from cad_class; a note on
// message_gen is refused in "mgd" and allowed in "ccd", so one type name can have different rules
// in two kinds. A type that no rule knows, such as unknown_type, is expected to be refused. The
// order of the rows has no effect on the answers, and the groups serve the reader.
const Rule rules[] = {
    // Notes refused by the rake nodes of generalizations.
    {"cad", "mayConnect", "note", "generalization", "note_conn", 0},
    {"cad", "mayConnect", "overlap_gen", "note", "note_conn", 0},
    {"cad", "mayStartAt", "generalization", "note_conn", "", 0},
    {"mgd", "mayConnect", "note", "message_gen", "note_conn", 0},
    {"mgd", "mayHaveNote", "message_gen", "", "", 0},
    {"ccd", "mayConnect", "note", "message_gen", "note_conn", 1},
    // Class diagrams.
    {"cad", "mayConnect", "cad_class", "cad_container", "association", 1},
    {"cad", "mayConnect", "cad_class", "nary_assoc", "association", 0},
    {"cad", "mayStartAt", "nary_assoc", "association", "", 0},
    {"cad", "mayStartAt", "cad_container", "qualif_aggr", "", 1},
    {"cad", "mayConnect", "nary_assoc", "cad_class", "nary_assoc_conn", 1},
    {"cad", "mayConnect", "cad_class", "cad_class", "nary_assoc_conn", 0},
    {"cad", "mayConnect", "cad_class", "more_classes", "generalization_conn", 1},
    {"cad", "mayConnect", "more_classes", "cad_class", "generalization_conn", 0},
    {"cad", "mayConnect", "cad_class", "generalization", "generalization_conn", 1},
    {"cad", "mayConnect", "generalization", "more_classes", "generalization_conn", 1},
    {"cad", "mayConnect", "cad_class", "overlap_gen", "generalization_conn", 0},
    {"cad", "mayConnect", "overlap_gen", "cad_container", "overlap_gen_conn", 1},
    {"cad", "mayStartAt", "generalization_conn", "generalization_conn", "", 1},
    {"cad", "mayStartAt", "generalization_conn", "overlap_gen_conn", "", 0},
    {"cad", "mayConnect", "qualif_assoc", "link_attr_box", "loop", 1},
    {"cad", "mayConnect", "cad_class", "link_attr_box", "loop", 0},
    {"cad", "mayStartAt", "nary_assoc", "loop", "", 1},
    {"cad", "mayConnect", "association", "cad_class", "constraint", 1},
    {"cad", "mayConnect", "association", "note", "constraint", 0},
    {"cad", "mayStartAt", "loop", "constraint", "", 0},
    {"cad", "mayPlaceOn", "aggregation", "propagation", "", 1},
    {"cad", "mayPlaceOn", "cad_class", "propagation", "", 0},
    {"cad", "mayPlaceOn", "loop", "propagation", "", 0},
    // Data flow diagrams, from the knowledge of the ends.
    {"dfd", "mayConnect", "data_proc", "data_store", "result_flow", 1},
    {"dfd", "mayConnect", "data_proc", "dfd_actor", "result_flow", 0},
    {"dfd", "mayConnect", "data_proc", "result_vertex", "result_flow", 1},
    {"dfd", "mayStartAt", "data_store", "result_flow", "", 0},
    {"dfd", "mayStartAt", "data_store", "ctrl_flow", "", 0},
    {"dfd", "mayStartAt", "data_store", "update_flow", "", 1},
    {"dfd", "mayConnect", "data_store", "data_store", "data_flow", 0},
    {"dfd", "mayConnect", "data_store", "data_proc", "data_flow", 1},
    {"dfd", "mayConnect", "dfd_actor", "data_vertex", "data_flow", 1},
    {"dfd", "mayConnect", "dfd_actor", "ctrl_vertex", "data_flow", 0},
    {"dfd", "mayStartAt", "data_vertex", "data_flow", "", 1},
    {"dfd", "mayStartAt", "data_vertex", "ctrl_flow", "", 0},
    {"dfd", "mayStartAt", "data_vertex", "note_conn", "", 0},
    {"dfd", "mayConnect", "ctrl_vertex", "dfd_anchor", "ctrl_flow", 1},
    {"dfd", "mayConnect", "update_vertex", "update_vertex", "update_flow", 1},
    {"dfd", "mayConnect", "note", "data_proc", "data_flow", 0},
    {"dfd", "mayConnect", "data_proc", "unknown_type", "data_flow", 0},
    {"dfd", "mayPlaceOn", "data_flow", "data_vertex", "", 0},
    // Sequence diagrams.
    {"etd", "maxCount", "etd_object", "object_termination", "", 1},
    {"etd", "maxCount", "etd_initiator", "object_termination", "", unlimited},
    {"etd", "allowsMany", "etd_object", "object_termination", "", 0},
    {"etd", "allowsMany", "etd_initiator", "object_termination", "", 1},
    {"etd", "mayConnect", "etd_object", "etd_initiator", "etd_event", 1},
    {"etd", "mayConnect", "etd_object", "note", "etd_event", 0},
    {"etd", "mayPlaceOn", "etd_initiator", "in_scope_region", "", 1},
    {"etd", "mayPlaceOn", "in_scope_region", "in_scope_region", "", 1},  // a nested activation
    {"etd", "mayPlaceOn", "in_scope_region", "object_termination", "", 0},
    {"etd", "mayPlaceOn", "etd_object", "object_termination", "", 1},
    {"etd", "mayPlaceOn", "etd_initiator", "object_termination", "", 0},
    // State transition diagrams.
    {"std", "mayStartAt", "start_state", "transition", "", 1},
    {"std", "mayConnect", "state", "start_state", "transition", 0},
    {"std", "mayConnect", "history_state", "final_state", "transition", 1},
    {"std", "mayStartAt", "final_state", "transition", "", 0},
    {"std", "mayConnect", "transition", "std_class", "event_msg", 1},
    {"std", "mayConnect", "state", "std_class", "event_msg", 0},
    {"std", "allowsMany", "super_state", "state_region", "", 0},
    {"std", "allowsMany", "state_region", "state_region", "", 0},
    {"std", "allowsMany", "super_state", "state", "", 1},
    {"std", "maxCount", "super_state", "history_state", "", 1},
    {"std", "allowsMany", "super_state", "history_state", "", 0},
    {"std", "mayPlaceOn", "super_state", "state_region", "", 1},
    {"std", "mayPlaceOn", "state", "history_state", "", 0},
    {"std", "mustLieInside", "super_state", "state_region", "", 1},
    {"std", "mustLieInside", "super_state", "history_state", "", 0},
    // Class communication diagrams place nothing.
    {"ccd", "mayConnect", "ccd_class_ref", "ccd_actor", "com_message", 1},
    {"ccd", "mayConnect", "ccd_class", "note", "com_message", 0},
    {"ccd", "mayPlaceOn", "com_message", "com_message", "", 0},
    {"ccd", "mayPlaceOn", "ccd_class", "note", "", 0},
    // Collaboration diagrams.
    {"cod", "mayConnect", "cod_actor", "instance", "link", 1},
    {"cod", "mayConnect", "instance", "cod_actor", "aggr_link", 0},
    {"cod", "mayConnect", "instance", "instance", "qualif_aggr_link", 1},
    {"cod", "mayConnect", "nary_link", "instance", "nary_link_conn", 1},
    {"cod", "mayStartAt", "cod_actor", "nary_link_conn", "", 0},
    {"cod", "mayPlaceOn", "nary_link_conn", "cod_message", "", 1},
    {"cod", "mayPlaceOn", "instance", "cod_message", "", 0},
    // Message generalization diagrams.
    {"mgd", "mayConnect", "message_gen", "message_def", "message_gen_conn", 1},
    {"mgd", "mayConnect", "message_def", "message_def", "message_gen_conn", 0},
    {"mgd", "mayStartAt", "message_gen", "message_gen_conn", "", 1},
    // Use case diagrams.
    {"ucd", "mayConnect", "use_case", "ucd_actor", "dir_com_assoc", 1},
    {"ucd", "mayConnect", "ucd_actor", "ucd_actor", "und_com_assoc", 0},
    {"ucd", "mayConnect", "use_case", "use_case", "use_case_gen", 1},
    {"ucd", "mayStartAt", "ucd_actor", "use_case_gen", "", 0},
    {"ucd", "mayPlaceOn", "use_case", "note", "", 0},
};

// Asks every row of the check for its kind. The row "etd", "maxCount", "etd_object",
// "object_termination" with answer 1, for example, makes an ETDCheck, calls maxCount with the two
// types and expects the number 1.
TEST(DiagramCheck, AnswersByTheRulesOfItsKind)
{
    // When both tests run in one process this is the second call, so building the knowledge must
    // bear being repeated.
    initDFDKnowledge();
    for (const Rule &rule : rules) {
        // A new check for every row keeps the rows independent, so one can be added, moved or
        // removed without touching the answers of the others.
        std::unique_ptr<DiagramCheck> check = checkOf(rule.kind);
        // EXPECT and not ASSERT, so the loop goes on after a wrong answer and one run shows every
        // row that differs. The message spells out the row, as all rows fail on this same line.
        EXPECT_EQ(ask(*check, rule), rule.answer)
            << rule.kind << " " << rule.operation << " " << rule.first << " " << rule.second << " " << rule.connector;
    }
}

}  // namespace
}  // namespace pim
