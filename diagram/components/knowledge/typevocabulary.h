#pragma once

// The five vocabularies of type names that diagrams store and the code compares against:
// component types, file types, item types, label types and property names, each in its fixed
// order. Code names a word by its text, which the compiler finds in its vocabulary:
//
//     if (type == ComponentTypeWord("note")) ...        // a misspelt name does not compile
//     const String &name = ItemTypeWord("cl").text();   // the vocabulary's own String
//
// Words are constants and their Strings are made on first use, so the static initialisers of
// any file may use them, whatever the order in which files are initialised.

#include "foundation/text/string.h"

#include <span>
#include <string_view>
#include <vector>

namespace pim {

enum class Vocabulary { componentTypes, fileTypes, itemTypes, labelTypes, propertyNames };

namespace vocabularywords {

inline constexpr const char *componentTypes[] = {
    "note",
    "note_conn",
    "dfd_anchor",
    "data_store",
    "data_proc",
    "dfd_actor",
    "data_flow",
    "data_vertex",
    "ctrl_flow",
    "ctrl_vertex",
    "update_flow",
    "update_vertex",
    "result_flow",
    "result_vertex",
    "state_action",
    "internal_event",
    "internal_condition",
    "internal_action",
    "activity",
    "state",
    "name_state",
    "start_state",
    "final_state",
    "history_state",
    "std_class",
    "super_state",
    "ver_state_sep",
    "hor_state_sep",
    "state_region",
    "external_event",
    "external_condition",
    "external_action",
    "event_msg",
    "transition",
    "ver_compl_trans",
    "hor_compl_trans",
    "cad_class",
    "cad_container",
    "link_attr_box",
    "nary_assoc",
    "generalization",
    "overlap_gen",
    "more_classes",
    "link_attrib",
    "association",
    "qualif_assoc",
    "nary_assoc_conn",
    "generalization_conn",
    "overlap_gen_conn",
    "aggregation",
    "qualif_aggr",
    "constraint",
    "loop",
    "propagation",
    "attribute",
    "method",
    "parameter",
    "ccd_class",
    "ccd_class_ref",
    "ccd_container",
    "subject",
    "ccd_actor",
    "com_message",
    "cod_actor",
    "instance",
    "nary_link",
    "link",
    "qualif_link",
    "nary_link_conn",
    "aggr_link",
    "qualif_aggr_link",
    "cod_message",
    "bfsldmsg",
    "ffsldmsg",
    "bfstkmsg",
    "ffstkmsg",
    "bhstkmsg",
    "fhstkmsg",
    "message_def",
    "message_gen",
    "message_gen_conn",
    "etd_object",
    "etd_initiator",
    "etd_timing_constr",
    "etd_event",
    "etd_flat",
    "etd_return",
    "etd_async",
    "in_scope_region",
    "object_termination",
    "use_case",
    "ucd_actor",
    "und_com_assoc",
    "dir_com_assoc",
    "use_case_gen",
};

inline constexpr const char *fileTypes[] = {
    "cad", "ccd", "cod",    "dfd",      "etd",      "mgd",          "std",          "ucd",
    "cdm", "dsm", "system", "document", "Analysis", "SystemDesign", "ObjectDesign", "Implementation",
};

inline constexpr const char *itemTypes[] = {"cl", "de", "pe", "ce", "et", "st", "rs"};

inline constexpr const char *labelTypes[] = {
    "name",
    "name_type",
    "qualifier",
    "constraint_end",
    "constraint_start",
    "role_start",
    "role_end",
    "role",
    "constraint",
    "send_clause",
    "action",
    "condition",
    "event",
    "editor_only",
    "attributes",
    "methods",
    "timing_mark_end",
    "timing_mark_start",
    "timing_constraint",
    "note_text",
};

inline constexpr const char *propertyNames[] = {
    "cardinal",
    "iter_bound",
    "array_desc",
    "pointer",
    "key",
    "reference",
    "read_only",
    "fold_level",
    "select_type",
    "iter_type",
    "ins_policy",
    "upd_policy",
    "del_policy",
    "ri",
    "mult_kind_start",
    "mult_kind_end",
    "mult_spec_start",
    "mult_spec_end",
    "method_access",
    "attrib_visibility",
    "is_class_feature",
    "is_derived",
    "initial_value",
    "is_abstract",
    "has_parmlist",
    "is_folded",
    "inspol_start",
    "updpol_start",
    "delpol_start",
    "ri_start",
    "inspol_end",
    "updpol_end",
    "delpol_end",
    "ri_end",
    "gen_stereotype",
    "link_start_stereotype",
    "link_end_stereotype",
    "qual_value",
    "msg_direction",
    "msg_type",
    "msg_pred",
    "msg_seq_expr",
    "msg_action",
    "data_type",
    "constraint",
    "error_msg",
    "external",
    "abbrev",
    "storage",
    "return",
    "view",
    "type_4gl",
    "type_3gl",
    "imp_from",
    "nullable",
    "sql_postfix",
    "title",
    "subject",
    "ref",
    "type",
    "keywords",
    "date",
    "authors",
    "status",
    "doc_sys",
    "doc_ext",
    "gen_con",
    "gen_struct",
    "persistent",
};

constexpr std::span<const char *const> of(Vocabulary vocabulary)
{
    switch (vocabulary) {
        case Vocabulary::componentTypes: return componentTypes;
        case Vocabulary::fileTypes: return fileTypes;
        case Vocabulary::itemTypes: return itemTypes;
        case Vocabulary::labelTypes: return labelTypes;
        case Vocabulary::propertyNames: return propertyNames;
    }
    return {};
}

// The position of the text in the vocabulary, -1 when it is not there.
constexpr int indexOf(Vocabulary vocabulary, std::string_view text)
{
    std::span<const char *const> words = of(vocabulary);
    for (std::size_t index = 0; index < words.size(); ++index)
        if (text == words[index]) return static_cast<int>(index);
    return -1;
}

// Evaluated at compile time only; reaching it stops the compilation.
inline void notInTheVocabulary() {}

}  // namespace vocabularywords

// The words of a vocabulary in order, made on first use and destroyed at process exit.
const std::vector<String> &vocabularyStrings(Vocabulary vocabulary);

// One word of a vocabulary: its literal and its place.
class VocabularyWord {
public:
    constexpr VocabularyWord(Vocabulary vocabulary, int index)
        : vocabulary_(vocabulary), index_(index), literal_(vocabularywords::of(vocabulary)[index])
    {}

    constexpr Vocabulary vocabulary() const { return vocabulary_; }
    constexpr int index() const { return index_; }
    constexpr std::string_view literal() const { return literal_; }
    // The vocabulary's String of the word, shared by every user.
    const String &text() const { return vocabularyStrings(vocabulary_)[static_cast<std::size_t>(index_)]; }
    operator const String &() const { return text(); }

private:
    Vocabulary vocabulary_;
    int index_;
    const char *literal_;
};

inline bool operator==(const String &text, const VocabularyWord &word)
{
    return text.view() == word.literal();
}

// A word of one vocabulary named by its literal; a literal outside the vocabulary does not
// compile. (It converts to VocabularyWord rather than deriving from it: clang 14 fails to compile
// a consteval constructor that initialises a base.)
template <Vocabulary V> class Word {
public:
    consteval Word(const char *text) : index_(checkedIndex(text)) {}

    constexpr operator VocabularyWord() const { return VocabularyWord(V, index_); }
    constexpr std::string_view literal() const { return vocabularywords::of(V)[static_cast<std::size_t>(index_)]; }
    const String &text() const { return vocabularyStrings(V)[static_cast<std::size_t>(index_)]; }
    operator const String &() const { return text(); }

private:
    static consteval int checkedIndex(const char *text)
    {
        int index = vocabularywords::indexOf(V, text);
        if (index < 0) vocabularywords::notInTheVocabulary();
        return index;
    }

    int index_;
};

template <Vocabulary V> bool operator==(const String &text, const Word<V> &word)
{
    return text.view() == word.literal();
}

using ComponentTypeWord = Word<Vocabulary::componentTypes>;
using FileTypeWord = Word<Vocabulary::fileTypes>;
using ItemTypeWord = Word<Vocabulary::itemTypes>;
using LabelTypeWord = Word<Vocabulary::labelTypes>;
using PropertyNameWord = Word<Vocabulary::propertyNames>;

// Whether the text is one of the words.
inline bool isOneOf(const String &text, std::span<const ComponentTypeWord> words)
{
    for (const ComponentTypeWord &word : words)
        if (text == word) return true;
    return false;
}

// The component type of a connector's vertices, which the diagrams store but no vocabulary holds.
inline constexpr const char vertexType[] = "Vertex";

}  // namespace pim
