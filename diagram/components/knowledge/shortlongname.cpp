/*
 * Translates between internal names and display names through two dictionaries built from five
 * constant tables. The tables are appended to one row list; the constructor of DisplayNames walks
 * it once, forms the display names the tables leave null and enters each pair in both directions.
 * The row list and the dictionaries are function-local statics, so the first call that needs one
 * makes it and later calls share it. A lookup is not told which vocabulary its name comes from, so
 * the order of the rows settles a clash between tables.
 */
#include "diagram/components/knowledge/shortlongname.h"

#include "foundation/containers/dictionary.h"

#include <cctype>
#include <vector>

namespace pim {

namespace {

// The vocabulary is a template parameter, so the tables below are of different types and
// appendRows has to bring them to one. A row written with a single string, as {"note"}, leaves
// displayName null.
template <Vocabulary V> struct NamedRow {
    Word<V> internalName;
    const char *displayName = nullptr;  // null: the capitalised words of the internal name
};

// Row order matters where a display name repeats: "Concurrent State Separator" stands in two rows,
// and the way back gives "hor_state_sep", the later one. Swapping the two would change that
// answer.
constexpr NamedRow<Vocabulary::componentTypes> componentRows[] = {
    {"note"},
    {"note_conn", "Note Connector"},
    {"data_proc", "Data Process"},
    {"data_store"},
    {"dfd_actor", "DFD Actor"},
    {"dfd_anchor", "DFD Anchor"},
    {"data_flow"},
    {"ctrl_flow", "Control Flow"},
    {"update_flow"},
    {"result_flow"},
    {"data_vertex"},
    {"ctrl_vertex", "Control Vertex"},
    {"update_vertex"},
    {"result_vertex"},
    {"state_action"},
    {"internal_event"},
    {"internal_condition"},
    {"internal_action"},
    {"activity"},
    {"state", "State With Internal Actions"},
    {"name_state", "State"},
    {"start_state"},
    {"final_state"},
    {"history_state"},
    {"std_class", "STD Class"},
    {"super_state"},
    {"ver_state_sep", "Concurrent State Separator"},
    {"hor_state_sep", "Concurrent State Separator"},
    {"state_region", "Concurrent State Region"},
    {"transition"},
    {"external_event"},
    {"external_condition"},
    {"external_action"},
    {"event_msg", "Event Message"},
    {"hor_compl_trans", "Complex Transition"},
    {"ver_compl_trans", "Complex Transition"},
    {"cad_class", "CD Class"},
    {"cad_container", "CD Container Class"},
    {"link_attr_box", "Link Attribute Box"},
    {"nary_assoc", "n-ary Association"},
    {"generalization"},
    {"overlap_gen", "Overlapping Generalization"},
    {"more_classes"},
    {"link_attrib", "Link Attribute"},
    {"association"},
    {"qualif_assoc", "Qualified Association"},
    {"nary_assoc_conn", "n-ary Association Connector"},
    {"generalization_conn", "Generalization Connector"},
    {"overlap_gen_conn", "Overlapping Generalization Connector"},
    {"aggregation"},
    {"qualif_aggr", "Qualified Aggregation"},
    {"constraint"},
    {"loop", "Association Class Connector"},
    {"propagation"},
    {"attribute"},
    {"method"},
    {"parameter"},
    {"ccd_class", "CCD Class"},
    {"ccd_class_ref", "CCD Class Reference"},
    {"ccd_container", "CCD Container Class"},
    {"subject"},
    {"ccd_actor", "CCD Actor"},
    {"com_message", "Communication Message"},
    {"cod_actor", "COD Actor"},
    {"instance"},
    {"nary_link", "n-ary Link"},
    {"link"},
    {"qualif_link", "Qualified Link"},
    {"nary_link_conn", "n-ary Link Connector"},
    {"aggr_link", "Aggregation Link"},
    {"qualif_aggr_link", "Qualified Aggregation Link"},
    {"cod_message", "COD Message"},
    {"bfsldmsg", "Backward Nested Message"},
    {"ffsldmsg", "Forward Nested Message"},
    {"bfstkmsg", "Backward Flat Message"},
    {"ffstkmsg", "Forward Flat Message"},
    {"bhstkmsg", "Backward Asynchronous Message"},
    {"fhstkmsg", "Forward Asynchronous Message"},
    {"message_def", "Message Definition"},
    {"message_gen", "Message Generalization"},
    {"message_gen_conn", "Message Generalization Connector"},
    {"etd_object", "SD Object"},
    {"etd_initiator", "SD Initiator"},
    {"etd_timing_constr", "SD Timing Constraint"},
    {"etd_event", "Nested Message"},
    {"etd_flat", "Flat Message"},
    {"etd_async", "Asynchronous Message"},
    {"etd_return", "Return Message"},
    {"object_termination"},
    {"in_scope_region"},
    {"use_case"},
    {"ucd_actor", "UCD Actor"},
    {"und_com_assoc", "Undirected Communication Association"},
    {"dir_com_assoc", "Directed Communication Association"},
    {"use_case_gen", "Use Case Generalization"},
};

// The word "constraint" is also a component type and a property name. All three rows leave the
// display name null and so agree on "Constraint"; a text given to just one of them could change
// what longName answers for all three, since the last row entered is kept.
constexpr NamedRow<Vocabulary::labelTypes> labelRows[] = {
    {"name"},
    {"name_type", "Name And Type"},
    {"qualifier"},
    {"constraint_end", "Constraint At End"},
    {"constraint_start", "Constraint At Start"},
    {"role_start", "Role At Start"},
    {"role_end", "Role At End"},
    {"role"},
    {"constraint"},
    {"action"},
    {"condition"},
    {"event"},
    {"send_clause"},
    {"editor_only"},
    {"attributes"},
    {"methods"},
    {"note_text"},
    {"timing_mark_end", "Timing Mark At End"},
    {"timing_mark_start", "Timing Mark At Start"},
    {"timing_constraint"},
};

// "State" is also the display name of "name_state" among the component types. These rows come
// later in the list, so shortName("State") gives "st".
constexpr NamedRow<Vocabulary::itemTypes> itemRows[] = {
    {"cl", "Class"},
    {"de", "Data Element"},
    {"pe", "Process Element"},
    {"ce", "Collaboration Element"},
    {"et", "Event Trace Element"},
    {"st", "State"},
    {"rs", "Reserved"},
};

// Without a text of its own "type_4gl" would be shown as "Type 4gl", since only the first
// character of each word is raised.
constexpr NamedRow<Vocabulary::propertyNames> propertyRows[] = {
    {"cardinal", "Cardinality"},
    {"iter_bound", "Iteration Boundary"},
    {"array_desc", "Array Description"},
    {"pointer"},
    {"key"},
    {"reference"},
    {"read_only"},
    {"fold_level"},
    {"select_type", "Selection Type"},
    {"iter_type", "Iteration Type"},
    {"ins_policy", "Insert Policy"},
    {"upd_policy", "Update Policy"},
    {"del_policy", "Delete Policy"},
    {"ri", "Referential Integrity"},
    {"mult_kind_start", "Multiplicity Kind At Start"},
    {"mult_kind_end", "Multiplicity Kind At End"},
    {"mult_spec_start", "Multiplicity Spec At Start"},
    {"mult_spec_end", "Multiplicity Spec At End"},
    {"attrib_visibility", "Attribute Visibility"},
    {"method_access"},
    {"is_class_feature"},
    {"is_derived"},
    {"initial_value"},
    {"is_abstract"},
    {"has_parmlist", "Has Parameterlist"},
    {"is_folded"},
    {"msg_direction", "Message Direction"},
    {"msg_type", "Message Type"},
    {"msg_pred", "Message Predecessor"},
    {"msg_seq_expr", "Message Sequence Expression"},
    {"msg_action", "Message Action"},
    {"inspol_start", "Insert Policy At Start"},
    {"updpol_start", "Update Policy At Start"},
    {"delpol_start", "Delete Policy At Start"},
    {"ri_start", "Referential Integrity At Start"},
    {"inspol_end", "Insert Policy At End"},
    {"updpol_end", "Update Policy At End"},
    {"delpol_end", "Delete Policy At End"},
    {"ri_end", "Referential Integrity At End"},
    {"gen_stereotype", "Generalization StereoType"},
    {"link_start_stereotype", "Link StereoType At Start"},
    {"link_end_stereotype", "Link StereoType At End"},
    {"qual_value", "Qualifier Value"},
    {"data_type"},
    {"constraint"},
    {"error_msg", "Error Message"},
    {"external", "External Name"},
    {"abbrev", "Abbreviation"},
    {"storage"},
    {"return", "Return Type"},
    {"view"},
    {"type_4gl", "4GL Data Type"},
    {"type_3gl", "3GL Data Type"},
    {"imp_from", "Imported from"},
    {"nullable"},
    {"sql_postfix", "SQL postfix"},
    {"persistent"},
};

// These rows are appended last, so a display name added here wins the way back over the same text
// in the other tables.
constexpr NamedRow<Vocabulary::fileTypes> fileRows[] = {
    {"cad", "Class Diagram"},
    {"ccd", "Class Communication Diagram"},
    {"cod", "Collaboration Diagram"},
    {"mgd", "Message Generalization Diagram"},
    {"etd", "Sequence Diagram"},
    {"dfd", "Data Flow Diagram"},
    {"std", "State Transition Diagram"},
    {"ucd", "Use Case Diagram"},
    {"cdm", "Class Definition Matrix"},
    {"dsm", "Document Structure Matrix"},
    {"system"},
    {"document"},
};

// Brings the rows of one vocabulary to the common Row type, so that all tables fit in one vector.
// Callers name V explicitly because it cannot be deduced from an array passed for a span. A null
// display name is handed on as null.
template <Vocabulary V> void appendRows(std::vector<ShortLongName::Row> &rows, std::span<const NamedRow<V>> named)
{
    for (const NamedRow<V> &row : named) rows.push_back({row.internalName, row.displayName});
}

const std::vector<ShortLongName::Row> &tableRows()
{
    // The lambda runs once, on the first call. The vector is not changed afterwards, which keeps
    // the spans and references to it valid.
    static const std::vector<ShortLongName::Row> rows = [] {
        std::vector<ShortLongName::Row> all;
        // The order of these five calls is part of the result: it is the order rows() reports, and
        // it decides which internal name a shared display name leads back to.
        appendRows<Vocabulary::componentTypes>(all, componentRows);
        appendRows<Vocabulary::labelTypes>(all, labelRows);
        appendRows<Vocabulary::itemTypes>(all, itemRows);
        appendRows<Vocabulary::propertyNames>(all, propertyRows);
        appendRows<Vocabulary::fileTypes>(all, fileRows);
        return all;
    }();
    return rows;
}

// "history_state" is shown as "History State".
String capitalisedWords(std::string_view internalName)
{
    String display;
    bool wordStart = true;
    for (char c : internalName) {
        // Each underscore gives one blank, so two in a row would give two blanks.
        if (c == '_') {
            display += ' ';
            wordStart = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and a plain char may be negative. Later characters of a word keep their
        // case.
        display += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return display;
}

// Both directions, made by the first lookup and kept for the life of the process.
class DisplayNames {
public:
    DisplayNames() : longNames_(hashString), shortNames_(hashString)
    {
        // Fetching the rows inside the constructor completes the row list before this object, so
        // it is also destroyed after it.
        const std::vector<ShortLongName::Row> &rows = tableRows();
        // Otherwise push_back could move the strings while the dictionaries already hold their
        // addresses. The loop adds exactly one string per row, so this capacity is enough.
        displayNames_.reserve(rows.size());  // the dictionaries point into it
        for (const ShortLongName::Row &row : rows) {
            const String &internalName = row.internalName.text();
            displayNames_.push_back(row.displayName ? String(row.displayName)
                                                    : capitalisedWords(row.internalName.literal()));
            const String &displayName = displayNames_.back();
            // A repeated key replaces the earlier entry, which is how the later row wins: "Complex
            // Transition" first leads to "hor_compl_trans", then to "ver_compl_trans".
            shortNames_.set(displayName, &internalName);
            longNames_.set(internalName, &displayName);
        }
    }

    String longName(const String &internalName) const { return found(longNames_, internalName); }
    String shortName(const String &displayName) const { return found(shortNames_, displayName); }

private:
    static String found(const Dictionary<String, const String> &names, const String &key)
    {
        // The name is copied out, so callers hold no pointer into the dictionaries.
        const String *name = names.find(key);
        return name ? *name : String();
    }

    // Must not grow after construction, since both dictionaries depend on it: longNames_ points at
    // these strings.
    std::vector<String> displayNames_;
    Dictionary<String, const String> longNames_;  // internal name to display name
    Dictionary<String, const String> shortNames_;  // display name to internal name
};

const DisplayNames &displayNames()
{
    // The language initialises a local static once even when threads race to the first lookup;
    // after that the object is only read.
    static const DisplayNames names;
    return names;
}

}  // namespace

String ShortLongName::longName(const String &internalName)
{
    return displayNames().longName(internalName);
}

String ShortLongName::shortName(const String &displayName)
{
    return displayNames().shortName(displayName);
}

// Does not build the dictionaries. Display names left null in the tables are still null here, so a
// caller that needs the text asks longName for it.
std::span<const ShortLongName::Row> ShortLongName::rows()
{
    return tableRows();
}

}  // namespace pim
