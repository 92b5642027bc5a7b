// The component knowledge base against the tables of the diagram kinds, written out here on
// their own: every row, field by field and in order.
#include "diagram/components/knowledge/tests/freshprocess.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/typevocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pim {
namespace {

// Component rows: type, kind, paired type, size (width x height), resize mode, attach mode,
// placement; "-" where the table shows none. Label rows ("L"): component type, label type,
// item-reference mode, hAlign,vAlign, on segment, syntax variable, item facts as type:scope.
const char cadRows[] = R"(cad_class NODE - 120x120 2 0 1
cad_container NODE - 120x120 2 0 1
nary_assoc NODE - 90x40 2 1 0
link_attr_box NODE - 120x40 2 0 1
more_classes NODE - 120x40 2 0 0
generalization RAKE_NODE generalization_conn 20x1 1 0 0
overlap_gen RAKE_NODE overlap_gen_conn 20x1 1 0 0
note NODE - 120x40 2 0 1
association CONN - - - - -
aggregation CONN - - - - -
qualif_assoc CONN - - - - -
qualif_aggr CONN - - - - -
nary_assoc_conn CONN - - - - -
generalization_conn RAKE_CONN generalization - - - -
overlap_gen_conn RAKE_CONN overlap_gen - - - -
loop CONN - - - - -
constraint CONN - - - - -
note_conn CONN - - - - -
propagation CONO - 35x10 0 0 1
link_attrib CONO - - 0 0 0
Vertex VERTEX - - - - -
L cad_class name 1 1,1 no Q5_class_syntax cl:scopePhase
L cad_class attributes 0 0,0 no - -
L cad_class methods 0 0,0 no - -
L cad_container name 1 1,1 no Q5_class_syntax cl:scopePhase
L cad_container attributes 0 0,0 no - -
L cad_container methods 0 0,0 no - -
L nary_assoc name 1 1,1 no Q5_class_syntax cl:scopeSystem
L link_attr_box attributes 0 0,0 no - -
L generalization name 1 0,2 no Q5_data_syntax de:scopeSystem
L overlap_gen name 1 0,2 no Q5_data_syntax de:scopeSystem
L note note_text 0 0,0 no - -
L association name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L association role_start 1 1,1 no Q5_data_syntax de:noScope
L association constraint_start 0 1,1 no - -
L association role_end 1 1,1 no Q5_data_syntax de:noScope
L association constraint_end 0 1,1 no - -
L aggregation name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L aggregation role_start 1 1,1 no Q5_data_syntax de:noScope
L aggregation constraint_start 0 1,1 no - -
L aggregation role_end 1 1,1 no Q5_data_syntax de:noScope
L aggregation constraint_end 0 1,1 no - -
L qualif_assoc name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L qualif_assoc role_start 1 1,1 no Q5_data_syntax de:noScope
L qualif_assoc constraint_start 0 1,1 no - -
L qualif_assoc role_end 1 1,1 no Q5_data_syntax de:noScope
L qualif_assoc constraint_end 0 1,1 no - -
L qualif_assoc qualifier 1 1,1 no Q5_data_syntax de:scopeFile
L qualif_aggr name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L qualif_aggr role_start 1 1,1 no Q5_data_syntax de:noScope
L qualif_aggr constraint_start 0 1,1 no - -
L qualif_aggr role_end 1 1,1 no Q5_data_syntax de:noScope
L qualif_aggr constraint_end 0 1,1 no - -
L qualif_aggr qualifier 1 1,1 no Q5_data_syntax de:scopeFile
L nary_assoc_conn role 1 1,1 no Q5_data_syntax de:noScope
L nary_assoc_conn constraint 0 1,1 no - -
L constraint constraint 0 1,1 yes - -
L propagation name 2 1,2 no Q5_process_syntax pe:scopeFile
L link_attrib name_type 3 1,1 no - de:noScope,cl:scopePhase)";

// Both facts of a name_type label stand in one column, split at the comma. Their order counts,
// since expectItems compares them by index.
const char cdmRows[] = R"(attribute ROW - - - - -
method ROW - - - - -
parameter CELL - - - - -
L attribute name_type 3 1,1 no - de:noScope,cl:scopePhase
L method name_type 3 1,1 no - pe:noScope,cl:scopePhase
L parameter name_type 3 1,1 no - de:scopeFile,cl:scopePhase)";

// The types note, note_conn and Vertex come back in several tables. The base finds one fact for
// each type, so these rows can be checked against this kind only until another builder brings its
// own note.
const char ccdRows[] = R"(ccd_class NODE - 120x40 2 0 0
ccd_class_ref NODE - 120x40 2 0 0
ccd_container NODE - 120x40 2 0 0
subject NODE - 120x40 2 0 0
ccd_actor NODE - 120x40 2 0 0
note NODE - 120x40 2 0 1
com_message CONN - - - - -
note_conn CONN - - - - -
Vertex VERTEX - - - - -
L ccd_class name 1 1,1 no Q5_class_syntax cl:scopePhase
L ccd_class_ref name 1 1,1 no Q5_class_syntax cl:scopePhase
L ccd_container name 1 1,1 no Q5_class_syntax cl:scopePhase
L subject name 1 1,1 no Q5_class_syntax cl:scopePhase
L ccd_actor name 1 1,1 no Q5_class_syntax cl:scopePhase
L note note_text 0 0,0 no - -
L com_message name 2 1,1 yes Q5_process_syntax pe:scopeSystem)";

// The qualifier labels here have mode 0 and no item facts, while those of the cad table have mode
// 1 and a de fact. Rows that look alike in two tables are not interchangeable.
const char codRows[] = R"(cod_actor NODE - 30x50 3 0 0
instance NODE - 120x40 2 0 0
nary_link NODE - 90x40 2 1 0
note NODE - 120x40 2 0 1
link CONN - - - - -
aggr_link CONN - - - - -
qualif_link CONN - - - - -
qualif_aggr_link CONN - - - - -
nary_link_conn CONN - - - - -
note_conn CONN - - - - -
cod_message CONO - 35x10 0 0 1
Vertex VERTEX - - - - -
L cod_actor name 1 1,0 no Q5_class_syntax cl:scopePhase
L instance name_type 3 1,1 no - de:scopeFile,cl:scopePhase
L nary_link name 1 1,1 no Q5_class_syntax cl:scopeSystem
L note note_text 0 0,0 no - -
L link name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L link role_start 1 1,1 no Q5_data_syntax de:noScope
L link role_end 1 1,1 no Q5_data_syntax de:noScope
L aggr_link name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L aggr_link role_start 1 1,1 no Q5_data_syntax de:noScope
L aggr_link role_end 1 1,1 no Q5_data_syntax de:noScope
L qualif_link name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L qualif_link role_start 1 1,1 no Q5_data_syntax de:noScope
L qualif_link role_end 1 1,1 no Q5_data_syntax de:noScope
L qualif_link qualifier 0 1,1 no - -
L qualif_aggr_link name 1 1,1 yes Q5_class_syntax cl:scopeSystem
L qualif_aggr_link role_start 1 1,1 no Q5_data_syntax de:noScope
L qualif_aggr_link role_end 1 1,1 no Q5_data_syntax de:noScope
L qualif_aggr_link qualifier 0 1,1 no - -
L nary_link_conn role 1 1,1 no Q5_data_syntax de:noScope
L cod_message event 3 1,2 no - pe:scopeSystem,de:scopeFile)";

// Vertices and flows name each other in the paired column, so renaming one means changing two
// rows. The result_flow type has no label row, and expectLabels then demands that its fact has no
// labels at all.
const char dfdRows[] = R"(data_proc NODE - 120x40 2 1 0
data_store NODE - 90x40 2 0 0
dfd_actor NODE - 120x40 2 0 0
dfd_anchor NODE - 4x4 0 0 0
note NODE - 120x40 2 0 1
data_vertex DIV_CONV_NODE data_flow 1x1 0 1 0
ctrl_vertex DIV_CONV_NODE ctrl_flow 1x1 0 1 0
update_vertex DIV_CONV_NODE update_flow 1x1 0 1 0
result_vertex DIV_CONV_NODE result_flow 1x1 0 1 0
data_flow DIV_CONV_CONN data_vertex - - - -
update_flow DIV_CONV_CONN update_vertex - - - -
result_flow DIV_CONV_CONN result_vertex - - - -
ctrl_flow DIV_CONV_CONN ctrl_vertex - - - -
note_conn CONN - - - - -
Vertex VERTEX - - - - -
L data_proc name 1 1,1 no Q5_process_syntax pe:scopeSystem
L data_store name 1 1,1 no Q5_data_syntax de:scopeSystem
L dfd_actor name 1 1,1 no Q5_class_syntax cl:scopePhase
L note note_text 0 0,0 no - -
L data_flow name 2 1,1 yes Q5_data_syntax de:scopeSystem
L update_flow name 2 1,1 yes Q5_data_syntax de:scopeSystem
L ctrl_flow name 2 1,1 yes Q5_process_syntax pe:scopeSystem)";

// The regions in_scope_region and object_termination carry modes and sizes but no labels. They are
// therefore expected to have node facts with empty label lists.
const char etdRows[] = R"(etd_object NODE - 3x200 5 0 3
etd_initiator NODE - 3x200 5 0 3
etd_timing_constr NODE - 4x4 0 0 1
note NODE - 120x40 2 0 1
etd_event CONN - - - - -
note_conn CONN - - - - -
in_scope_region CONO - 5x90 5 0 3
object_termination CONO - 30x30 0 0 3
Vertex VERTEX - - - - -
L etd_object name_type 3 1,2 no - de:scopeFile,cl:scopePhase
L etd_initiator name_type 3 1,2 no - de:scopeFile,cl:scopePhase
L etd_timing_constr timing_constraint 0 0,0 no - -
L note note_text 0 0,0 no - -
L etd_event event 3 1,1 yes - pe:scopeSystem,de:scopeFile
L etd_event timing_mark_start 0 1,1 no - -
L etd_event timing_mark_end 0 1,1 no - -)";

// The pair message_gen and message_gen_conn has no labels, unlike generalization in the cad table,
// whose node carries a name.
const char mgdRows[] = R"(message_def NODE - 120x40 2 0 0
message_gen RAKE_NODE message_gen_conn 20x1 1 0 0
note NODE - 120x40 2 0 1
message_gen_conn RAKE_CONN message_gen - - - -
note_conn CONN - - - - -
Vertex VERTEX - - - - -
L message_def name 1 1,1 no Q5_process_syntax pe:scopeSystem
L note note_text 0 0,0 no - -)";

// The types state_action and activity show no size but do show modes, so they still need node
// facts, with width and height 0. The event label of state_action is the one with three item
// facts, the last being rs.
const char stdRows[] = R"(name_state NODE - 120x40 2 0 1
state NODE - 120x40 2 0 1
super_state NODE - 200x200 2 0 1
ver_compl_trans NODE - 3x60 5 0 3
hor_compl_trans NODE - 60x3 4 0 2
std_class NODE - 120x40 2 0 0
start_state NODE - 14x14 3 1 0
final_state NODE - 28x28 3 1 0
note NODE - 120x40 2 0 1
transition CONN - - - - -
event_msg CONN - - - - -
note_conn CONN - - - - -
state_region CONO - 120x40 2 0 1
history_state CONO - 20x20 1 1 0
state_action CONO - - 0 0 0
activity CONO - - 0 0 0
Vertex VERTEX - - - - -
L name_state name 1 1,1 no Q5_state_syntax st:noScope
L state name 1 1,1 no Q5_state_syntax st:noScope
L state editor_only 0 0,0 no - -
L super_state name 1 1,1 no Q5_state_syntax st:noScope
L ver_compl_trans editor_only 0 1,0 no - -
L ver_compl_trans event 3 1,1 no - pe:noScope,de:scopeFile
L ver_compl_trans condition 0 1,1 no - -
L ver_compl_trans action 3 1,1 no - pe:noScope,de:scopeFile
L ver_compl_trans send_clause 3 1,1 no - pe:scopeSystem,de:scopeFile
L hor_compl_trans editor_only 0 0,1 no - -
L hor_compl_trans event 3 1,1 no - pe:noScope,de:scopeFile
L hor_compl_trans condition 0 1,1 no - -
L hor_compl_trans action 3 1,1 no - pe:noScope,de:scopeFile
L hor_compl_trans send_clause 3 1,1 no - pe:scopeSystem,de:scopeFile
L std_class name 1 1,1 no Q5_class_syntax cl:scopePhase
L start_state name 1 2,1 no Q5_state_syntax st:noScope
L final_state name 3 0,1 no - pe:noScope,de:scopeFile
L note note_text 0 0,0 no - -
L transition editor_only 0 1,1 yes - -
L transition event 3 1,1 no - pe:noScope,de:scopeFile
L transition condition 0 1,1 no - -
L transition action 3 1,1 no - pe:noScope,de:scopeFile
L transition send_clause 3 1,1 no - pe:scopeSystem,de:scopeFile
L event_msg event 3 1,1 yes - pe:noScope,de:scopeFile
L state_region name 1 1,0 no Q5_state_syntax st:noScope
L state_action event 3 1,1 no - pe:noScope,de:scopeFile,rs:scopeSystem
L state_action condition 0 1,1 no - -
L state_action action 3 1,1 no - pe:noScope,de:scopeFile
L state_action send_clause 3 1,1 no - pe:scopeSystem,de:scopeFile
L activity name 3 1,1 no - pe:noScope)";

// This kind is built last, so once all builders have run the shared types note and note_conn
// answer with the file type ucd.
const char ucdRows[] = R"(use_case NODE - 120x40 2 1 0
ucd_actor NODE - 30x50 3 0 0
note NODE - 120x40 2 0 1
und_com_assoc CONN - - - - -
dir_com_assoc CONN - - - - -
use_case_gen CONN - - - - -
note_conn CONN - - - - -
Vertex VERTEX - - - - -
L use_case name 1 1,1 no Q5_class_syntax cl:scopePhase
L ucd_actor name 1 1,0 no Q5_class_syntax cl:scopePhase
L note note_text 0 0,0 no - -
L und_com_assoc name 1 1,1 yes Q5_process_syntax pe:scopeSystem
L dir_com_assoc name 1 1,1 yes Q5_process_syntax pe:scopeSystem)";
// Ties a table to the builder that must produce it. The builder takes and returns nothing: its
// result is seen only through CompKnowledgeDB.
struct Kind {
    const char *fileType;
    void (*builder)();
    const char *rows;
};

// In the order initAllKnowledge builds them.
const Kind kinds[] = {
    {"cad", initCADKnowledge, cadRows}, {"ccd", initCCDKnowledge, ccdRows}, {"cod", initCODKnowledge, codRows},
    {"cdm", initCDMKnowledge, cdmRows}, {"dfd", initDFDKnowledge, dfdRows}, {"etd", initETDKnowledge, etdRows},
    {"mgd", initMGDKnowledge, mgdRows}, {"std", initSTDKnowledge, stdRows}, {"ucd", initUCDKnowledge, ucdRows},
};

// The numbers are spelled out instead of being taken from the enumeration, so a change of an
// enumerator's value shows up as a failure. A kind word missing here makes at() throw.
const std::map<std::string, int> kindNumbers = {
    {"NODE", 1},          {"RAKE_NODE", 2}, {"DIV_CONV_NODE", 3}, {"CONN", 4}, {"RAKE_CONN", 5},
    {"DIV_CONV_CONN", 6}, {"CONO", 7},      {"VERTEX", 8},        {"ROW", 9},  {"CELL", 10},
};
// These numbers also serve as indexes into scopeBits: scopeFile is 2 and so allows bit 4, while
// noScope is 3 and allows nothing.
const std::map<std::string, int> scopeNumbers = {
    {"scopePhase", 0}, {"scopeSystem", 1}, {"scopeFile", 2}, {"noScope", 3}};
// The allowed scopes of an item fact are the bit of its initial scope.
const int scopeBits[] = {1, 2, 4, 0};

// For columns in which the fact holds an empty string when the table shows none, such as the
// paired type and the syntax variable.
std::string orEmpty(const std::string &word)
{
    return word == "-" ? "" : word;
}

// A dash counts as 0, the value expected of a mode the table does not show. Any other word must
// begin with a number, or stoi throws.
int number(const std::string &word)
{
    return word == "-" ? 0 : std::stoi(word);
}

// The raw strings begin right after the opening parenthesis and end without a line break, so no
// blank row arises. A blank line inside a table would be kept and looked up as a component with an
// empty type.
std::vector<std::string> lines(const char *rows)
{
    std::vector<std::string> result;
    std::istringstream in(rows);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Compares the facts by position with a list such as "pe:scopeSystem,de:scopeFile", so a swapped
// order fails just as a missing fact does.
void expectItems(const LabelFact &label, const std::string &items)
{
    const auto &found = label.itemFacts.inOrder();
    std::vector<std::string> expected;
    // A dash turns into an empty stream, from which getline reads nothing. The expected list then
    // stays empty and the label must have no item facts.
    std::stringstream list(items == "-" ? "" : items);
    for (std::string item; std::getline(list, item, ',');) expected.push_back(item);
    // Has to stop the function when the sizes differ, because the loop below indexes both lists
    // with the same number.
    ASSERT_EQ(found.size(), expected.size()) << label.type;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const std::string itemType = expected[index].substr(0, expected[index].find(':'));
        // For "de:scopeFile" the part before the colon gives the item type de and the part after
        // it gives scope 2, so allowedScopes must be 4.
        const int scope = scopeNumbers.at(expected[index].substr(expected[index].find(':') + 1));
        EXPECT_EQ(found[index]->itemType.view(), itemType) << label.type;
        EXPECT_EQ(found[index]->initialScope, scope) << label.type << " " << itemType;
        EXPECT_EQ(found[index]->allowedScopes, scopeBits[scope]) << label.type << " " << itemType;
        // Finding by type must lead to the very object in the ordered list. Equal contents in a
        // second object would not do.
        EXPECT_EQ(label.findItemFact(String(itemType.c_str())), found[index]);
    }
}

// Expects the labels of one component in the order of its rows. An empty list of rows is a real
// expectation too: the component must have no labels.
void expectLabels(const CompFact &fact, const std::vector<std::string> &labelRows)
{
    const auto &found = fact.labelFacts.inOrder();
    // Ends the function on a difference in size, which keeps found[index] within bounds in the
    // loop.
    ASSERT_EQ(found.size(), labelRows.size()) << fact.type;
    for (std::size_t index = 0; index < labelRows.size(); ++index) {
        std::istringstream row(labelRows[index]);
        std::string marker, component, type, mode, align, segment, syntax, items;
        // The columns are split at white space, so the item list must be written without blanks.
        // With "de:noScope, cl:scopePhase" the second fact would be lost unread.
        row >> marker >> component >> type >> mode >> align >> segment >> syntax >> items;
        const LabelFact &label = *found[index];
        // Names the component and label in each failure below, including those reported from
        // expectItems, since the trace lasts until the end of the loop body.
        SCOPED_TRACE(component + " " + type);
        EXPECT_EQ(label.type.view(), type);
        EXPECT_EQ(label.itemRefMode, number(mode));
        // Reads single digits at fixed places: "1,2" gives hAlign 1 from index 0 and vAlign 2 from
        // index 2. A value of two digits would shift the second one.
        EXPECT_EQ(label.hAlign, align[0] - '0');
        EXPECT_EQ(label.vAlign, align[2] - '0');
        EXPECT_EQ(label.onSegment, segment == "yes" ? 1 : 0);
        EXPECT_EQ(label.syntaxVariable.view(), orEmpty(syntax));
        EXPECT_EQ(fact.findLabelFact(label.type), &label);
        expectItems(label, items);
    }
}

// Looks the component up by its type, so it sees the fact registered at the moment of the call.
// For a type shared by several kinds this has to be the fact of fileType.
void expectComponent(const std::string &componentRow, const std::vector<std::string> &labelRows,
                     const std::string &fileType)
{
    std::istringstream row(componentRow);
    std::string type, kind, paired, size, resize, attach, placement;
    row >> type >> kind >> paired >> size >> resize >> attach >> placement;
    SCOPED_TRACE(type);
    const CompFact *fact = CompKnowledgeDB::findCompFact(String(type.c_str()));
    // Leaves the function when the type is unknown, as everything below dereferences the fact.
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->type.view(), type);
    EXPECT_EQ(fact->kind, kindNumbers.at(kind));
    EXPECT_EQ(fact->pairedType.view(), orEmpty(paired));
    // Vertex belongs to no single kind: it stands in several tables, yet its fact has an empty
    // file type whichever builder ran.
    EXPECT_EQ(fact->fileType.view(), type == "Vertex" ? "" : fileType);
    auto node = dynamic_cast<const NodeConoFact *>(fact);
    // The resize column decides whether a node fact is due, not the size column: link_attrib shows
    // "-" for its size but has modes.
    const bool hasModes = resize != "-";
    EXPECT_EQ(node != nullptr, hasModes);
    // Holds in both directions. For a connection node is null, and findNodeFact has to return null
    // as well although the component fact exists.
    EXPECT_EQ(CompKnowledgeDB::findNodeFact(fact->type), node);
    if (node) {
        // For "120x40" stoi stops at the x and yields 120, and the text after the x yields 40. A
        // dash stands for 0 by 0.
        const int width = size == "-" ? 0 : std::stoi(size);
        const int height = size == "-" ? 0 : std::stoi(size.substr(size.find('x') + 1));
        EXPECT_EQ(node->defaultWidth, width);
        EXPECT_EQ(node->defaultHeight, height);
        EXPECT_EQ(node->resizeMode, number(resize));
        EXPECT_EQ(node->attachMode, number(attach));
        EXPECT_EQ(node->placement, number(placement));
    }
    expectLabels(*fact, labelRows);
}

// Every component row of the kind with the label rows of its type, in table order.
void expectKind(const Kind &kind)
{
    // Must run directly after the kind's own builder. Once another builder has registered its
    // note, the lookup of that type returns a fact with a different file type and the check fails.
    std::vector<std::string> rows = lines(kind.rows);
    for (const std::string &row : rows) {
        // With start position 0, rfind can match only at the beginning of the row, so this is a
        // test for a prefix. Label rows are picked up below with their component.
        if (row.rfind("L ", 0) == 0) continue;
        const std::string type = row.substr(0, row.find(' '));
        // The blank after the type in the prefix matters: "L state " selects the rows of state,
        // while "L state" would also take those of state_region and state_action.
        std::vector<std::string> labels;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(labels),
                     [&](const std::string &line) { return line.rfind("L " + type + " ", 0) == 0; });
        expectComponent(row, labels, kind.fileType);
    }
}

// A type that several tables share is listed once, where it first appears: note keeps its place
// among the cad types. This is the order expected of the base even after later builders have
// brought their own note.
std::vector<std::string> typesInTableOrder()
{
    std::vector<std::string> types;
    for (const Kind &kind : kinds)
        for (const std::string &row : lines(kind.rows)) {
            std::string type = row.substr(0, row.find(' '));
            // The search goes over the list itself because a set would lose the order in which the
            // types came up.
            if (type != "L" && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
        }
    return types;
}

// Needs a builder to have run before, since current() is null until then.
std::vector<std::string> typesInBase()
{
    std::vector<std::string> types;
    for (const CompFact *fact : CompKnowledgeDB::current()->facts().inOrder()) types.emplace_back(fact->type.view());
    return types;
}

TEST(KnowledgeBase, HoldsEveryRowOfEveryKindFieldByFieldInTableOrder)
{
    // The order of the facts depends on which builder ran first, so no other test may have built
    // anything in this process.
    inFreshProcess([] {
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(kind.fileType);
            // Building and checking alternate kind by kind. With all builders run first, the note
            // of the cad table would already answer as that of ucd.
            kind.builder();
            expectKind(kind);
        }
        // Catches what the row checks can't: facts beyond the tables, and a shared type that moved
        // to the end when a later kind registered it again.
        EXPECT_EQ(typesInBase(), typesInTableOrder());
    });
}

TEST(KnowledgeBase, KnowsExactlyTheTypesOfTheTables)
{
    inFreshProcess([] {
        initAllKnowledge();
        const std::vector<std::string> tableTypes = typesInTableOrder();
        // A set, because only membership and the number of distinct types are asked for here.
        // Vertex is among them and so counts towards the size compared below.
        const std::set<std::string> known(tableTypes.begin(), tableTypes.end());
        // Goes both ways: a word found in the tables must have a fact, and a word absent from them
        // must have none.
        for (const String &type : vocabularyStrings(Vocabulary::componentTypes))
            EXPECT_EQ(CompKnowledgeDB::findCompFact(type) != nullptr, known.count(std::string(type.view())) == 1)
                << type;
        EXPECT_NE(CompKnowledgeDB::findCompFact(vertexType), nullptr);
        // The loop above asks only for words of the vocabulary. The count would also show a fact
        // registered under some other type.
        EXPECT_EQ(CompKnowledgeDB::current()->facts().count(), static_cast<int>(known.size()));
        EXPECT_EQ(CompKnowledgeDB::findCompFact("ver_state_sep"), nullptr);
        EXPECT_EQ(CompKnowledgeDB::findCompFact(""), nullptr);
    });
}

TEST(KnowledgeBase, IsEmptyBeforeAnyBuilderAndNoteNamesTheKindBuiltLast)
{
    inFreshProcess([] {
        // Has to come before the first builder call. The lookup that follows shows that
        // findCompFact copes with a base not yet made and does not build one itself.
        EXPECT_EQ(CompKnowledgeDB::current(), nullptr);
        EXPECT_EQ(CompKnowledgeDB::findCompFact("note"), nullptr);
        initCADKnowledge();
        const CompFact *cadNote = CompKnowledgeDB::findCompFact("note");
        // On failure this returns from the lambda only. The new process then sees the recorded
        // failure and exits with 1, which fails the test outside.
        ASSERT_NE(cadNote, nullptr);
        initSTDKnowledge();
        const CompFact *stdNote = CompKnowledgeDB::findCompFact("note");
        ASSERT_NE(stdNote, nullptr);
        // The second builder has to add a fact of its own instead of changing the first.
        // Components hold on to the old pointer, so it must stay valid and keep its file type.
        EXPECT_NE(stdNote, cadNote);
        EXPECT_EQ(stdNote->fileType, "std");
        // A component built for a note after the first builder keeps its fact.
        EXPECT_EQ(cadNote->fileType, "cad");
        EXPECT_EQ(cadNote->labelFacts.inOrder().front()->type, "note_text");
    });
}

// Covers the three ways to get null: a connection and Vertex have a fact without node data, and an
// unknown type has no fact at all.
TEST(KnowledgeBase, FindsNodeFactsOfNodesAndConnectedNodesOnly)
{
    inFreshProcess([] {
        initCADKnowledge();
        EXPECT_EQ(CompKnowledgeDB::findNodeFact("association"), nullptr);
        // Shows that the null above comes from the kind of the fact and not from a missing type.
        EXPECT_NE(CompKnowledgeDB::findCompFact("association"), nullptr);
        // A rake node and a connected node stand for the kinds other than NODE that must have node
        // facts too.
        EXPECT_NE(CompKnowledgeDB::findNodeFact("generalization"), nullptr);
        EXPECT_NE(CompKnowledgeDB::findNodeFact("link_attrib"), nullptr);
        EXPECT_EQ(CompKnowledgeDB::findNodeFact("Vertex"), nullptr);
        EXPECT_EQ(CompKnowledgeDB::findNodeFact("unknown"), nullptr);
    });
}

TEST(KnowledgeBase, BuildersRunTwiceKeepEveryFact)
{
    inFreshProcess([] {
        initAllKnowledge();
        // Copies the list of pointers, so that a later change to the base can't alter what it is
        // compared with.
        const std::vector<CompFact *> before = CompKnowledgeDB::current()->facts().inOrder();
        std::vector<std::vector<LabelFact *>> labelsBefore;
        for (const CompFact *fact : before) labelsBefore.push_back(fact->labelFacts.inOrder());
        // Calls the builders one at a time as well as through initAllKnowledge, because either way
        // in could register facts a second time.
        for (const Kind &kind : kinds) kind.builder();
        initAllKnowledge();
        // Compares addresses, not contents: a fact rebuilt with equal fields would fail here,
        // since components may still point to the first one.
        EXPECT_EQ(CompKnowledgeDB::current()->facts().inOrder(), before);
        for (std::size_t index = 0; index < before.size(); ++index)
            EXPECT_EQ(before[index]->labelFacts.inOrder(), labelsBefore[index]) << before[index]->type;
        EXPECT_EQ(CompKnowledgeDB::findCompFact("note")->fileType, "ucd");
    });
}

// No builder is called here, so the queries themselves have to see to it that all kinds are built.
// In a process shared with other tests, an earlier builder call could hide that they don't.
TEST(KnowledgeBase, AnswersTheSemanticModelWithEveryKindBuilt)
{
    inFreshProcess([] {
        EXPECT_EQ(CompKnowledgeDB::kindOf("cad_class"), NODE);
        EXPECT_EQ(CompKnowledgeDB::kindOf("use_case_gen"), CONN);
        // An unknown type yields NONE from kindOf and an empty string from fileTypeOf. For Vertex
        // the empty string has another cause: its fact exists but names no kind.
        EXPECT_EQ(CompKnowledgeDB::kindOf("ver_state_sep"), NONE);
        EXPECT_EQ(CompKnowledgeDB::fileTypeOf("history_state"), "std");
        // The connection note_conn occurs in most kinds and answers with the one built last, as
        // note does.
        EXPECT_EQ(CompKnowledgeDB::fileTypeOf("note_conn"), "ucd");
        EXPECT_EQ(CompKnowledgeDB::fileTypeOf("Vertex"), "");
        EXPECT_EQ(CompKnowledgeDB::fileTypeOf("unknown"), "");
        EXPECT_STREQ(compKindWord(CompKnowledgeDB::kindOf("message_gen")), "RAKE_NODE");
        // A number outside the kinds must give the word NONE too, not a read past the end of a
        // table.
        EXPECT_STREQ(compKindWord(42), "NONE");
    });
}

// The counts and the words at chosen places pin the order. Adding or moving a word means changing
// the numbers here as well.
TEST(Vocabularies, HoldTheirWordsInOrder)
{
    EXPECT_EQ(vocabularyStrings(Vocabulary::componentTypes).size(), 95u);
    EXPECT_EQ(vocabularyStrings(Vocabulary::fileTypes).size(), 16u);
    EXPECT_EQ(vocabularyStrings(Vocabulary::itemTypes).size(), 7u);
    EXPECT_EQ(vocabularyStrings(Vocabulary::labelTypes).size(), 20u);
    EXPECT_EQ(vocabularyStrings(Vocabulary::propertyNames).size(), 69u);
    EXPECT_EQ(vocabularyStrings(Vocabulary::componentTypes).back(), "use_case_gen");
    EXPECT_EQ(vocabularyStrings(Vocabulary::fileTypes)[12], "Analysis");
    EXPECT_EQ(vocabularyStrings(Vocabulary::labelTypes).back(), "note_text");
    EXPECT_EQ(vocabularyStrings(Vocabulary::propertyNames).back(), "persistent");
    for (Vocabulary vocabulary : {Vocabulary::componentTypes, Vocabulary::fileTypes, Vocabulary::itemTypes,
                                  Vocabulary::labelTypes, Vocabulary::propertyNames}) {
        // Repeated words fall together in the set, so its size drops below that of the vocabulary.
        // The views refer to the vocabulary's own strings, which outlive this loop.
        std::set<std::string_view> distinct;
        for (const String &word : vocabularyStrings(vocabulary)) distinct.insert(word.view());
        EXPECT_EQ(distinct.size(), vocabularyStrings(vocabulary).size()) << "no word twice";
    }
}

// A static initialiser of this file, which runs before the vocabularies' own file may have been
// initialised, already reads the words.
const String &wordReadByAStaticInitialiser = ItemTypeWord("rs").text();

// The reference was bound before main, so the words must be set up on first use and must not be
// set up again later, or it would refer to another string.
TEST(Vocabularies, WorkFromStaticInitialisers)
{
    EXPECT_EQ(wordReadByAStaticInitialiser, "rs");
    // Equal addresses show that the word refers to the vocabulary's own element and not to a copy.
    // Index 6 is the last of the seven item types.
    EXPECT_EQ(&wordReadByAStaticInitialiser, &vocabularyStrings(Vocabulary::itemTypes)[6]);
    const String note("note");
    // The two component types are chosen because one begins with the other: a comparison that
    // stopped at the end of the shorter word would take them for equal.
    EXPECT_TRUE(note == ComponentTypeWord("note"));
    EXPECT_FALSE(note == ComponentTypeWord("note_conn"));
}

}  // namespace
}  // namespace pim
