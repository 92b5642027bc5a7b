// Display names of internal names, both ways.
#include "diagram/components/knowledge/tests/freshprocess.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/shortlongname.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace pim {
namespace {

// Checks the table that pairs internal names with display names, first its rows and then the
// lookups longName and shortName built on it. Lookups go by text alone, so a word that stands in
// several vocabularies has one display name, and a name that is not found gives an empty string.
// Several rows may share a display name; the way back then yields a single internal name, that of
// the later row. The last test reaches the same display names through component facts.
TEST(ShortLongName, HasOneRowPerNameOfFiveVocabularies)
{
    std::map<Vocabulary, int> rowsOf;
    for (const ShortLongName::Row &row : ShortLongName::rows()) ++rowsOf[row.internalName.vocabulary()];
    EXPECT_EQ(ShortLongName::rows().size(), 191u);
    EXPECT_EQ(rowsOf[Vocabulary::componentTypes], 95);
    EXPECT_EQ(rowsOf[Vocabulary::labelTypes], 20);
    EXPECT_EQ(rowsOf[Vocabulary::itemTypes], 7);
    EXPECT_EQ(rowsOf[Vocabulary::propertyNames], 57);
    EXPECT_EQ(rowsOf[Vocabulary::fileTypes], 12);
}

TEST(ShortLongName, LeavesThePhasesAndTheDocumentPropertiesWithoutDisplayName)
{
    // A word is absent only if no vocabulary gives its text a display name. The set merges words
    // that occur in several vocabularies and makes the comparison independent of their order.
    std::set<std::string> absent;
    for (Vocabulary vocabulary : {Vocabulary::componentTypes, Vocabulary::fileTypes, Vocabulary::itemTypes,
                                  Vocabulary::labelTypes, Vocabulary::propertyNames})
        for (const String &name : vocabularyStrings(vocabulary))
            if (ShortLongName::longName(name).isEmpty()) absent.emplace(name.view());
    const std::set<std::string> expected = {
        "Analysis", "SystemDesign", "ObjectDesign", "Implementation", "title",   "ref",     "type",       "keywords",
        "date",     "authors",      "status",       "doc_sys",        "doc_ext", "gen_con", "gen_struct",
    };
    // "subject" is a component type too, which has a display name.
    EXPECT_EQ(absent, expected);
}

// Counts rows by display name. "State" belongs to "name_state" and "st", the two transitions and
// the two separators differ only in "ver" and "hor", and "Constraint" arises because three
// vocabularies contain the same word "constraint".
TEST(ShortLongName, SharesFourDisplayNamesAmongSeveralRows)
{
    std::map<std::string, int> rowsNamed;
    for (const ShortLongName::Row &row : ShortLongName::rows())
        ++rowsNamed[std::string(ShortLongName::longName(row.internalName.text()).view())];
    std::set<std::string> shared;
    for (const auto &[display, count] : rowsNamed)
        if (count > 1) shared.insert(display);
    EXPECT_EQ(shared,
              (std::set<std::string>{"Complex Transition", "Concurrent State Separator", "Constraint", "State"}));
}

struct Translation {
    const char *internalName;
    const char *displayName;
};

// Display names cannot be derived from the words, as "loop" shows, and the lookup is
// case-sensitive: "Cad_class" finds nothing.
const Translation longNames[] = {
    {"loop", "Association Class Connector"},
    {"state", "State With Internal Actions"},
    {"name_state", "State"},
    {"data_store", "Data Store"},
    {"history_state", "History State"},
    {"is_class_feature", "Is Class Feature"},
    {"type_4gl", "4GL Data Type"},
    {"nary_link", "n-ary Link"},
    {"role_start", "Role At Start"},
    {"cad", "Class Diagram"},
    {"document", "Document"},
    {"Analysis", ""},
    {"title", ""},
    {"Cad_class", ""},
    {"", ""},
};

// The winner of a shared name does not follow the vocabulary order: "hor_state_sep" wins over its
// "ver" twin, while "hor_compl_trans" loses to its own. An internal name such as "cad_class" is
// not accepted as a display name.
const Translation shortNames[] = {
    {"st", "State"},
    {"ver_compl_trans", "Complex Transition"},
    {"hor_state_sep", "Concurrent State Separator"},
    {"constraint", "Constraint"},
    {"cad_class", "CD Class"},
    {"", "cad_class"},
    {"", "CD class"},
};

TEST(ShortLongName, TranslatesBothWaysTheLaterRowWinningTheWayBack)
{
    for (const Translation &name : longNames)
        EXPECT_EQ(ShortLongName::longName(name.internalName), name.displayName) << name.internalName;
    for (const Translation &name : shortNames)
        EXPECT_EQ(ShortLongName::shortName(name.displayName), name.internalName) << name.displayName;
}

TEST(ShortLongName, EveryRowButThreeComesBackFromItsDisplayName)
{
    // Four display names are shared but only three rows fail to come back. The "constraint" rows
    // all have the same text, so whichever wins returns the name that was asked for.
    const std::set<std::string> sharing = {"name_state", "ver_state_sep", "hor_compl_trans"};
    for (const ShortLongName::Row &row : ShortLongName::rows()) {
        const String &name = row.internalName.text();
        const String back = ShortLongName::shortName(ShortLongName::longName(name));
        if (sharing.count(std::string(name.view())))
            EXPECT_NE(back, name);
        else
            EXPECT_EQ(back, name);
    }
}

TEST(ShortLongName, TheFirstLookupOfEitherKindMakesBothDirections)
{
    // Other tests may already have used the table in this process, so the first lookup is made in
    // a fresh one. It goes from display name to internal name, and the opposite direction must
    // then work as well.
    inFreshProcess([] {
        EXPECT_EQ(ShortLongName::shortName("Data Process"), "data_proc");
        EXPECT_EQ(ShortLongName::longName("data_proc"), "Data Process");
    });
}

TEST(CompFact, LongNameIsTheDisplayNameOfItsType)
{
    // The facts have to be built before findCompFact, whose results are dereferenced without a
    // check.
    initCADKnowledge();
    EXPECT_EQ(CompKnowledgeDB::findCompFact("cad_class")->longName(), "CD Class");
    // "Vertex" is in none of the vocabularies, so its fact exists but has no display name.
    EXPECT_EQ(CompKnowledgeDB::findCompFact("Vertex")->longName(), "");
}

}  // namespace
}  // namespace pim
