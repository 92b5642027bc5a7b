// The records of the knowledge files read into layers pushed by hand: every keyword with its
// required and optional fields, repeats, missing members, unknown keywords, read errors and
// locations naming no definition; locations matched to a place; groups that would contain
// themselves, and groups too deep or too wide for a recursive expansion.

#include "customize/knowledge/knowledgemessages.h"
#include "customize/tcl/knowledgeclasses.h"
#include "customize/tests/knowledgefixture.h"
#include "tclobj/objects/tclclass.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pim {
namespace {

using namespace knowledgemessages;
using testing::KnowledgeWorld;
using testing::pendingNumbers;
using Names = std::vector<std::string>;

// Reads records from strings into one layer of each knowledge base and checks what they leave
// behind: definitions, group members, locations and messages. Each reading gives a list that
// starts with its result and goes on with the numbers it raised, which are cleared at once so that
// readings do not mix. Matching is tried on the layer's own list of locations, because a real
// lookup would first replace the hand-made layers by those of the client's position. A last test,
// outside the fixture, checks the order in which the knowledge classes are registered.
class KnowledgeRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.open.pushLayer();
        world.prop.pushLayer();
        ExceptionHandler::current()->clear();
    }
    // Empty layers again: popping the only layer deletes what it read.
    void renewLayers()
    {
        // The two knowledge bases have different types, so both are cast to their common base to
        // fit into one list.
        for (DefLocKnowledgeDB *knowledge :
             {static_cast<DefLocKnowledgeDB *>(&world.open), static_cast<DefLocKnowledgeDB *>(&world.prop)}) {
            // Popping before pushing keeps the depth at one; the other order would leave the old
            // layer underneath, where its definitions could still be found.
            knowledge->popLayer();
            knowledge->pushLayer();
        }
        ExceptionHandler::current()->clear();
    }
    // The result of reading, then the numbers raised.
    std::vector<int> readOpen(const std::string &defs, const std::string &locs = "")
    {
        std::vector<int> outcome{world.open.readDefinitionsText(defs)};
        // Locations name definitions, so they are read only when the definitions went through. The
        // result kept is that of the last text read.
        if (outcome[0] == 0) outcome[0] = world.open.readLocationsText(locs);
        return withNumbers(outcome);
    }
    std::vector<int> readProp(const std::string &defs, const std::string &locs = "")
    {
        std::vector<int> outcome{world.prop.readDefinitionsText(defs)};
        if (outcome[0] == 0) outcome[0] = world.prop.readLocationsText(locs);
        return withNumbers(outcome);
    }
    static std::vector<int> withNumbers(std::vector<int> outcome)
    {
        // The numbers follow in the order in which they were raised, the cause ahead of the
        // message for the whole file.
        for (int number : pendingNumbers()) outcome.push_back(number);
        ExceptionHandler::current()->clear();
        return outcome;
    }
    static std::string lastText()
    {
        ExceptionHandler *handler = ExceptionHandler::current();
        // The count is checked first, since without a pending message the index would be -1.
        return handler->count() ? std::string(handler->at(handler->count() - 1).text().view()) : "";
    }

    KnowledgeWorld world;
};

TEST_F(KnowledgeRecordsTest, OpenDefinitionsTakeTheFieldsOfTheirKeyword)
{
    // The rows pair each keyword's shortest accepted form with forms just outside it. For
    // createSystemAndFile the type alone is not enough: an empty system field is refused, and so
    // is leaving both the item and the name empty. A name given twice is refused whether or not
    // the keyword is the same.
    struct Row {
        const char *record;
        std::vector<int> outcome;
    } const rows[] = {
        {"s|search|flags|cad cdm", {0}},
        {"s|search|flags", {0}},
        {"s|search", {-1, 11006, 11008, openFileCutShort}},
        {"s|search|flags|types|more", {-1, 11006, 11007, openFileCutShort}},
        {"f|createFile||name|type", {0}},
        {"f|createFile|item||type", {0}},
        {"f|createFile||name", {-1, 11006, 11008, openFileCutShort}},
        {"f|createFile|item", {-1, 11006, 11008, openFileCutShort}},
        {"y|createSystemAndFile|sys||name|type", {0}},
        {"y|createSystemAndFile|sys|item||type", {0}},
        {"y|createSystemAndFile||item||type", {-1, 11006, 11008, openFileCutShort}},
        {"y|createSystemAndFile|sys|||type", {-1, 11006, 11008, openFileCutShort}},
        {"u|userDefined|proc", {0}},
        {"u|userDefined|proc|more", {-1, 11006, 11007, openFileCutShort}},
        {"u|open|x", {-1, unknownStrategyKeyword}},
        {"u", {-1, 11006, 11008, openFileCutShort}},
        {"s|search|a\ns|search|b", {-1, openDefinitionRepeated}},
        {"s|search|a\ns|userDefined|p", {-1, openDefinitionRepeated}},
        {"s|search|a\ns|group|s", {-1, openDefinitionRepeated}},
        {"g|group|nosuch other", {-1, openMembersMissing}},
        {"s|search|a\ng|group|s|more", {-1, 11006, 11007, openFileCutShort}},
        {"# only a comment\n\n", {0}},
    };
    for (const Row &row : rows) {
        // The rows use the names s, f, y and u again, which would count as repeated definitions in
        // a layer that still held the earlier rows.
        renewLayers();
        std::vector<int> outcome{world.open.readDefinitionsText(row.record)};
        EXPECT_EQ(withNumbers(outcome), row.outcome) << row.record;
    }
}

TEST_F(KnowledgeRecordsTest, OpenStrategiesKeepTheirFieldsAsRead)
{
    // The fourth record reaches the reader as proc\|name, where the backslash keeps the bar inside
    // the field. The last one quotes a member's name, and the quotes do not become part of it.
    ASSERT_EQ(readOpen("s|search|flags|cad\nf|createFile|item||type\ny|createSystemAndFile|sys||name|type\n"
                       "u|userDefined|proc\\|name\ng|group|s 'u'"),
              std::vector<int>{0});
    auto *search = dynamic_cast<SearchStrategy *>(world.open.findDefinition(String("s")));
    auto *file = dynamic_cast<CrFileStrategy *>(world.open.findDefinition(String("f")));
    auto *system = dynamic_cast<CrSysStrategy *>(world.open.findDefinition(String("y")));
    auto *user = dynamic_cast<UserDefStrategy *>(world.open.findDefinition(String("u")));
    auto *group = dynamic_cast<GroupStrategy *>(world.open.findDefinition(String("g")));
    // A cast gives null both for a definition that is missing and for one of another kind, so this
    // covers both before the fields are used.
    ASSERT_TRUE(search && file && system && user && group);
    // Comparing lists of strings compares the contents, where plain C strings would be compared by
    // address.
    EXPECT_EQ(Names({search->decompFlags.text(), search->fileTypes.text()}), Names({"flags", "cad"}));
    EXPECT_EQ(Names({file->qualItemSpec.text(), file->fileNameSpec.text(), file->fileTypeSpec.text()}),
              Names({"item", "", "type"}));
    EXPECT_EQ(Names({system->sysNameSpec.text(), system->qualItemSpec.text(), system->fileNameSpec.text()}),
              Names({"sys", "", "name"}));
    EXPECT_STREQ(user->procedure.text(), "proc|name");
    EXPECT_EQ(KnowledgeWorld::namesOf(group->members), Names({"s", "u"}));
}

TEST_F(KnowledgeRecordsTest, MissingMembersAreNamedQuotedWithThePluralOnlyForTwo)
{
    // Only x and y are missing, but s does not save the record: one unknown member refuses it.
    EXPECT_EQ(readOpen("s|search|a\ng|group|s x y"), std::vector<int>({-1, openMembersMissing}));
    world.open.readDefinitionsText("g2|group|x");
    EXPECT_NE(lastText().find("definition: 'x'"), std::string::npos) << lastText();
    ExceptionHandler::current()->clear();
    // The double quotes make y z a single name, so two members are missing, not three.
    world.open.readDefinitionsText("g3|group|x \"y z\"");
    EXPECT_NE(lastText().find("definitions: 'x', 'y z'"), std::string::npos) << lastText();
    ExceptionHandler::current()->clear();
    // A member must be defined before the record that names it; later is defined one line too
    // late.
    EXPECT_EQ(readProp("p|P|c||later\nlater|L|c"), std::vector<int>({-1, propMembersMissing}));
}

TEST_F(KnowledgeRecordsTest, PropDefinitionsRepeatOnlyToAddMembersWithTheSameSettings)
{
    // An empty field in a repeat stands for the setting already there, and the same setting may
    // also be written out. A different one is refused, as is a repeat that brings no members. The
    // last row shows that a member named twice is kept twice.
    struct Row {
        const char *records;
        std::vector<int> outcome;
        const char *members;  // of p, joined
    } const rows[] = {
        {"m|M|c\np|P|c|o\np||||m", {0}, "m"},
        {"m|M|c\np|P|c|o\np|P|c|o|m", {0}, "m"},
        {"m|M|c\np|P|c|o\np||||", {-1, propDefinitionInconsistent}, ""},
        {"m|M|c\np|P|c|o\np|Other|||m", {-1, propDefinitionInconsistent}, ""},
        {"m|M|c\np|P|c|o\np||d||m", {-1, propDefinitionInconsistent}, ""},
        {"m|M|c\np|P|c|o\np|||x|m", {-1, propDefinitionInconsistent}, ""},
        {"p|P", {-1, 11006, 11008, propFileCutShort}, ""},
        {"m|M|c\np|P|c|o|m|more", {-1, 11006, 11007, propFileCutShort}, ""},
        {"m|M|c\nn|N|c\np|P|c||m n m", {0}, "m n m"},
    };
    for (const Row &row : rows) {
        renewLayers();
        std::vector<int> outcome{world.prop.readDefinitionsText(row.records)};
        EXPECT_EQ(withNumbers(outcome), row.outcome) << row.records;
        // Stays empty both when p has no members and when p was never defined; the outcome
        // compared above tells the two apart.
        std::string members;
        if (PropDefinition *p = world.prop.findDefinition(String("p")))
            for (PropDefinition *member : p->members())
                members += (members.empty() ? "" : " ") + std::string(member->name.view());
        EXPECT_EQ(members, row.members) << row.records;
    }
}

TEST_F(KnowledgeRecordsTest, LocationsNamingNoDefinitionStopTheFile)
{
    // The record after the bad one is not reached, so a single number is raised.
    EXPECT_EQ(readOpen("s|search|a", "s|File\nnosuch|File\ns|Other"), std::vector<int>({-1, openLocationUndefined}));
    EXPECT_EQ(readProp("p|P|c", "p|kind\nnosuch|kind"), std::vector<int>({-1, propLocationUndefined}));
    // An open location has six fields after its name, the sixth being the condition, so seven are
    // one too many. A property location starts with two more of its own and has seven in all, so
    // there it takes eight.
    EXPECT_EQ(readOpen("", "s|1|2|3|4|5|6|7"), std::vector<int>({-1, 11006, 11007, openFileCutShort}));
    EXPECT_EQ(readProp("", "p|1|2|3|4|5|6|7|8"), std::vector<int>({-1, 11006, 11007, propFileCutShort}));
}

TEST_F(KnowledgeRecordsTest, APropLocationWritesItsFieldsAndItsConditionInHexadecimal)
{
    PropLocation place;
    place.diagramType = String("cad");
    // Seven fields are joined by six underscores, and empty ones keep their place: cad stands
    // fourth, and the condition 0 comes last.
    EXPECT_STREQ(place.asString().text(), "___cad___0");
    PropLocation keyed;
    keyed.containerKind = String("x");
    keyed.condition = CustLocation::key;
    EXPECT_STREQ(keyed.asString().text(), "x______4");
    // A value above 9 shows the base: the digits are lower case and have no prefix.
    keyed.condition = 0xab;
    EXPECT_STREQ(keyed.asString().text(), "x______ab");
}

TEST_F(KnowledgeRecordsTest, APlaceMatchesTheLocationsWhoseGivenFieldsAgree)
{
    // Each definition is placed by a different field, and any by none at all. After the name come
    // the item type, the phase type, the diagram type and the component type, with the condition
    // in the sixth field.
    ASSERT_EQ(readOpen("any|search|a\n"
                       "cad|search|a\n"
                       "cdm|search|a\n"
                       "top|search|a\n"
                       "class|search|a\n"
                       "file|search|a",
                       "any\n"
                       "cad|||cad\n"
                       "cdm|||cdm\n"
                       "top||||||TOP\n"
                       "class||||Class\n"
                       "file|File|Analysis"),
              std::vector<int>{0});
    // A field left empty on either side agrees with everything, which is why the first row finds
    // all six. The diagram types cad and cdm stand for each other, while dfd finds neither. A
    // condition of 0 in the place asks for nothing, so it finds top as well.
    struct Row {
        const char *what;
        const char *itemType, *phaseType, *diagramType, *componentType;
        int condition;
        Names found;
    } const rows[] = {
        {"nothing given", "", "", "", "", 0, {"any", "cad", "cdm", "top", "class", "file"}},
        {"cad finds cdm", "", "", "cad", "", 0, {"any", "cad", "cdm", "top", "class", "file"}},
        {"cdm finds cad", "", "", "cdm", "", 0, {"any", "cad", "cdm", "top", "class", "file"}},
        {"another diagram", "", "", "dfd", "", 0, {"any", "top", "class", "file"}},
        {"the same condition", "", "", "", "", CustLocation::top, {"any", "cad", "cdm", "top", "class", "file"}},
        {"another condition", "", "", "", "", CustLocation::leaf, {"any", "cad", "cdm", "class", "file"}},
        {"an item type", "File", "", "", "", 0, {"any", "cad", "cdm", "top", "class", "file"}},
        {"another item type", "Group", "", "", "", 0, {"any", "cad", "cdm", "top", "class"}},
        {"another phase", "File", "Design", "", "", 0, {"any", "cad", "cdm", "top", "class"}},
        {"another component", "", "", "", "Note", 0, {"any", "cad", "cdm", "top", "file"}},
    };
    for (const Row &row : rows) {
        OpenLocation place;
        place.itemType = String(row.itemType);
        place.phaseType = String(row.phaseType);
        place.diagramType = String(row.diagramType);
        place.componentType = String(row.componentType);
        place.condition = row.condition;
        // Matched against the layer by hand, which no update replaces.
        std::vector<std::string> found;
        // The order of this list counts too, since the names are compared as a sequence.
        for (CustLocDef *definition : world.open.definitionList())
            if (definition->matches(place)) found.emplace_back(definition->name().view());
        EXPECT_EQ(found, row.found) << row.what;
    }
}

TEST_F(KnowledgeRecordsTest, ContainerKindAndTypeSelectPropertyLocations)
{
    // The condition is the seventh field here, so the third location needs four empty ones between
    // x and NO_KEY.
    ASSERT_EQ(readProp("a|A|c\nb|B|c\nc|C|c", "a|Diagram|cad\nb|Diagram\nc|System|x|||||NO_KEY"), std::vector<int>{0});
    struct Row {
        const char *kind, *type;
        int condition;
        Names found;
    } const rows[] = {
        {"", "", 0, {"a", "b", "c"}},           {"Diagram", "", 0, {"a", "b"}},
        {"Diagram", "dfd", 0, {"b"}},           {"System", "x", CustLocation::noKey, {"c"}},
        {"System", "x", CustLocation::key, {}},
    };
    for (const Row &row : rows) {
        PropLocation place;
        place.containerKind = String(row.kind);
        place.containerType = String(row.type);
        place.condition = row.condition;
        std::vector<std::string> found;
        for (CustLocDef *definition : world.prop.definitionList())
            if (definition->matches(place)) found.emplace_back(definition->name().view());
        EXPECT_EQ(found, row.found) << row.kind << " " << row.type;
    }
}

TEST_F(KnowledgeRecordsTest, ALayerAddsMembersAndClearsLocationsUntilItIsPopped)
{
    ASSERT_EQ(readOpen("a|search|1\nb|userDefined|p\ng|group|a b", "g|File\na|File"), std::vector<int>{0});
    world.open.pushLayer();
    // The upper layer extends g, which the lower one defined, and takes away its location. At File
    // that leaves a, placed on its own, and the new c.
    ASSERT_EQ(readOpen("c|search|3\ng|group|c", "g|Clear\nc|File"), std::vector<int>{0});
    auto *group = dynamic_cast<GroupStrategy *>(world.open.findDefinition(String("g")));
    EXPECT_EQ(KnowledgeWorld::namesOf(group->members), Names({"a", "b", "c"}));
    OpenLocation file;
    file.itemType = String("File");
    auto lookup = [&] {
        std::vector<OpenStrategy *> found;
        // Each match adds its strategies to the same list, and nothing here removes repeats.
        for (CustLocDef *definition : world.open.definitionList())
            if (definition->matches(file)) static_cast<OpenStrategy *>(definition->definition())->collect(found);
        return KnowledgeWorld::namesOf(found);
    };
    EXPECT_EQ(lookup(), Names({"a", "c"}));
    world.open.popLayer();
    EXPECT_EQ(world.open.findDefinition(String("c")), nullptr);
    // The pointer is still good because g belongs to the lower layer; only the member that the
    // upper layer added is gone.
    EXPECT_EQ(KnowledgeWorld::namesOf(group->members), Names({"a", "b"}));
    // Now that the location of g is back, a is found twice, once by its own location and once as a
    // member of g.
    EXPECT_EQ(lookup(), Names({"a", "a", "b"}));
}

TEST_F(KnowledgeRecordsTest, AGroupExtendedToContainItselfIsRefused)
{
    ASSERT_EQ(readOpen("s|search|a\nouter|group|s\ninner|group|outer"), std::vector<int>{0});
    // The group inner already holds outer, so adding inner to outer would close a ring and an
    // expansion would never end.
    EXPECT_EQ(readOpen("outer|group|inner"), std::vector<int>({-1, openDefinitionRepeated}));
    EXPECT_EQ(readOpen("outer|group|outer"), std::vector<int>({-1, openDefinitionRepeated}));
    auto *outer = dynamic_cast<GroupStrategy *>(world.open.findDefinition(String("outer")));
    // The refusals came before anything was added, so the group still holds just what it had.
    EXPECT_EQ(KnowledgeWorld::namesOf(outer->members), Names({"s"}));
}

TEST_F(KnowledgeRecordsTest, DeepAndDoublingGroupsExpandWithinBounds)
{
    const auto started = std::chrono::steady_clock::now();
    std::string deep = "s|search|a\ng0|group|s\n";
    // Each group holds the one before it, so g99999 reaches s through 100000 groups. One nested
    // call for each group could use up the stack.
    for (int i = 1; i < 100000; ++i) deep += "g" + std::to_string(i) + "|group|g" + std::to_string(i - 1) + "\n";
    ASSERT_EQ(readOpen(deep), std::vector<int>{0});
    std::vector<OpenStrategy *> found;
    EXPECT_EQ(world.open.findDefinition(String("g99999"))->collect(found), 0);
    EXPECT_EQ(KnowledgeWorld::namesOf(found), Names({"s"}));

    std::string doubling = "d0|group|s s\n";
    // Each group names the one before it twice, so the expansion doubles at every step: d0 gives 2
    // entries, d1 gives 4, and d63 would give 2 to the power of 64. The text itself stays short,
    // so only a limit on the expansion can stop it.
    for (int i = 1; i < 64; ++i)
        doubling += "d" + std::to_string(i) + "|group|d" + std::to_string(i - 1) + " d" + std::to_string(i - 1) + "\n";
    ASSERT_EQ(readOpen(doubling), std::vector<int>{0});
    found.clear();
    EXPECT_EQ(world.open.findDefinition(String("d63"))->collect(found), -1);
    EXPECT_EQ(pendingNumbers(), std::vector<int>{groupExpansionTooLarge});
    // A refused expansion may leave part of its result behind, but no more than the limit on steps
    // allows.
    EXPECT_LE(found.size(), std::size_t(GroupStrategy::maxExpansionSteps));
    // A guard against an expansion without end, not a measure of speed.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(120));
}

}  // namespace
}  // namespace pim

namespace pim {
namespace {

TEST(KnowledgeClassesTest, TheTwelveClassesAreRegisteredBasesFirstInTheirOrder)
{
    testing::CustomizeWorld world;
    registerKnowledgeClasses();
    const char *const order[] = {"DefLocKnowledgeDB", "PropKnowledgeDB", "OpenKnowledgeDB", "CustLocation",
                                 "PropLocation",      "OpenLocation",    "CustDefinition",  "PropDefinition",
                                 "SearchStrategy",    "CrFileStrategy",  "CrSysStrategy",   "UserDefStrategy"};
    // Each serial must be greater than the one before, so a derived class registered ahead of its
    // base breaks the chain, for instance OpenKnowledgeDB ahead of DefLocKnowledgeDB.
    std::uint64_t previous = 0;
    for (const char *name : order) {
        TclClass *cls = TclClass::find(name, 0);
        // An assertion, so that the test ends here instead of using a null class below.
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_GT(cls->serial(), previous) << name;
        previous = cls->serial();
    }
}

}  // namespace
}  // namespace pim
