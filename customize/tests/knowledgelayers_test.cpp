// The knowledge files' layers along the client context, over a scratch installation with the
// modules a and b and the levels the test peer plays: what each position finds, which files a
// move reads again, a changed file at a kept level, changed modules, and a failed level.

#include "customize/knowledge/knowledgemessages.h"
#include "customize/tests/knowledgefixture.h"
#include "foundation/files/temporaryfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

namespace pim {
namespace {

using namespace knowledgemessages;
using testing::CustomizeWorld;
using testing::pendingNumbers;
using Names = std::vector<std::string>;

// Counts the strategies it makes, by name: a count that grows is a file read again.
class CountingKnowledge : public OpenKnowledgeDB {
public:
    using OpenKnowledgeDB::OpenKnowledgeDB;
    // Counts first and then leaves the work to the base class, so the layers behave as they would
    // without the counting.
    std::unique_ptr<OpenStrategy> createUserDefStrategy(const String &name, const String &procedure) override
    {
        ++made[std::string(name.view())];
        return OpenKnowledgeDB::createUserDefStrategy(name, procedure);
    }
    std::unique_ptr<OpenStrategy> createSearchStrategy(const String &name, const String &flags,
                                                       const String &types) override
    {
        ++made[std::string(name.view())];
        return OpenKnowledgeDB::createSearchStrategy(name, flags, types);
    }
    std::map<std::string, int> made;
};

// Builds one JSON entry for a file at a level, using the file's name as its type too. The userData
// number ties the entry to the contents that remoteText() gives under the same number. Nothing is
// escaped, so the arguments must not hold quotes.
std::string levelFile(const char *level, const char *file, int userData)
{
    return R"({"level": ")" + std::string(level) + R"(", "name": ")" + file + R"(", "type": ")" + file +
           R"(", "userData": )" + std::to_string(userData) + "}";
}

std::string remoteText(int userData, const std::string &text)
{
    // The text goes into the JSON string as it is, so callers write a line end as backslash and n:
    // "inst|Clear\\np|File" arrives as the two records "inst|Clear" and "p|File".
    return R"({"userData": )" + std::to_string(userData) + R"(, "class": "CustomFileVersion", "text": ")" + text +
           "\"}";
}

class KnowledgeLayersTest : public ::testing::Test {
protected:
    // The numbers pair entries with contents: 81 and 82 are billing's definitions and locations,
    // 83 and 84 those of cfg:1, 85 the locations of cfg:2, 86 and 87 the files of ledger.Sub.
    // Billing clears the location of inst, cfg:1 adds c to the group g, and cfg:2 names a
    // definition that does not exist, so that a lookup there fails.
    KnowledgeLayersTest()
        : world(levelFile("billing", "opendefs", 81) + ", " + levelFile("billing", "openlocs", 82) + ", " +
                    levelFile("cfg:1", "opendefs", 83) + ", " + levelFile("cfg:1", "openlocs", 84) + ", " +
                    levelFile("cfg:2", "openlocs", 85) + ", " + levelFile("ledger.Sub", "opendefs", 86) + ", " +
                    levelFile("ledger.Sub", "openlocs", 87),
                remoteText(81, "p|userDefined|proc") + ", " + remoteText(82, "inst|Clear\\np|File") + ", " +
                    remoteText(83, "c|search|c\\ng|group|c") + ", " + remoteText(84, "c|File") + ", " +
                    remoteText(85, "nosuch|File") + ", " + remoteText(86, "s|search|s") + ", " +
                    remoteText(87, "s|File"))
    {
        // At File inst is found directly, at Other only through the group g. A later layer that
        // adds to g therefore shows under Other without a location of its own.
        world.write("etc/opendefs.opendefs", "inst|search|i\ng|group|inst\n");
        world.write("etc/openlocs.openlocs", "inst|File\ng|Other\n");
        world.write("modules/a/etc/opendefs.opendefs", "ma|search|a\n");
        world.write("modules/a/etc/openlocs.openlocs", "ma|File\n");
        world.write("modules/b/etc/opendefs.opendefs", "mb|search|b\ng|group|mb\n");
        world.write("modules/b/etc/openlocs.openlocs", "mb|File\n");
        // The order matters: a is loaded before b, and the expected lists follow it.
        world.write("etc/modules.modules", "a\nb\n");
        modules = std::make_unique<ModuleHandler>();
        modules->load();
        knowledge = std::make_unique<CountingKnowledge>(modules.get());
        // Drops whatever the set-up left pending, so that a test sees only its own numbers.
        ExceptionHandler::current()->clear();
    }
    ~KnowledgeLayersTest() override
    {
        // The knowledge base was given a pointer to the module handler, so it goes first.
        knowledge.reset();
        modules.reset();
    }

    // Only the item type is set; the fields left empty restrict nothing. The lookup itself brings
    // the layers up to the client's position, so a test need only move and ask.
    Names at(const char *itemType)
    {
        OpenLocation place;
        place.itemType = String(itemType);
        std::vector<OpenStrategy *> found;
        if (knowledge->definitionsFor(place, found) != 0) return {"failed"};
        return testing::KnowledgeWorld::namesOf(found);
    }
    // A name that was not made yet gets a new entry of 0, so asking for it is no error.
    int made(const char *name) { return knowledge->made[name]; }
    // New text for a level's file, as a tool that stores it would upload it: a second later
    // than any reading so far, so that the update time is later than the read time.
    void upload(int level, const char *file, const std::string &text)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        const CustomFileVersion version =
            ClientContext::global()->customLevelAt(level)->findCustomFileVersion(String(file), String(file));
        // A failed assertion here leaves only upload(), not the test that called it.
        ASSERT_FALSE(version.isNull());
        const TemporaryFile source("knowl");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before upLoad() reads the file.
        std::ofstream(source.path().path()) << text;
        ASSERT_EQ(version->upLoad(source.path(), 0, String("r")), 0);
    }

    CustomizeWorld world;
    std::unique_ptr<ModuleHandler> modules;
    std::unique_ptr<CountingKnowledge> knowledge;
};

TEST_F(KnowledgeLayersTest, EachPositionStacksItsLayersAndAMoveReadsOnlyWhatItLeft)
{
    struct Row {
        const char *position;
        Names file, other;
    } const rows[] = {
        {"", {}, {}},
        {"/ACME", {"inst", "ma", "mb"}, {"inst", "mb"}},
        {"/ACME/billing", {"ma", "mb", "p"}, {"inst", "mb"}},
        {"/ACME/billing/cfg:1", {"ma", "mb", "p", "c"}, {"inst", "mb", "c"}},
        {"/ACME/billing/cfg:1/ph.Analysis/ledger.Sub", {"ma", "mb", "p", "c", "s"}, {"inst", "mb", "c"}},
        {"/ACME/billing", {"ma", "mb", "p"}, {"inst", "mb"}},
        {"/ACME", {"inst", "ma", "mb"}, {"inst", "mb"}},
        {"/ACME/billing/cfg:1", {"ma", "mb", "p", "c"}, {"inst", "mb", "c"}},
    };
    // The rows build on each other: one knowledge base lives through all the moves, so reordering
    // the rows would change the counts checked below.
    for (const Row &row : rows) {
        ASSERT_EQ(CustomizeWorld::moveTo(row.position), 0) << row.position;
        // From billing on, inst is missing here because billing cleared its location, yet it is
        // still found at Other, where the group g brings it in.
        EXPECT_EQ(at("File"), row.file) << row.position;
        EXPECT_EQ(at("Other"), row.other) << row.position;
        EXPECT_EQ(pendingNumbers(), std::vector<int>()) << row.position;
    }
    // The installation and the modules were read once; billing again only after it was left.
    EXPECT_EQ(made("inst"), 1);
    EXPECT_EQ(made("ma"), 1);
    // Read on the first move to billing, kept while cfg:1 and ledger.Sub came and went, dropped on
    // the return to /ACME and read again for the last row. The last row stops at cfg:1, so s stays
    // at one.
    EXPECT_EQ(made("p"), 2);
    EXPECT_EQ(made("c"), 2);
    EXPECT_EQ(made("s"), 1);
}

TEST_F(KnowledgeLayersTest, NoPositionLoadsNothing)
{
    EXPECT_EQ(at("File"), Names());
    EXPECT_EQ(knowledge->loadedPath().depth(), 0);
    EXPECT_EQ(made("inst"), 0);
}

TEST_F(KnowledgeLayersTest, ChangedModulesReloadFromTheFirstThatDiffersAndTheLevelsAfter)
{
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1/ph.Analysis/ledger.Sub"), 0);
    ASSERT_EQ(at("File"), Names({"ma", "mb", "p", "c", "s"}));
    // Leaves b as the only selected module. The lists "a b" and "b" differ at their first place,
    // so b is read again too, although it was selected before.
    world.writeHome("dudoz/modules.modules", "b|on\na|off\n");
    ModuleHandler other;
    other.load();
    knowledge->setModuleHandler(&other);
    // The position has not changed; the call makes the knowledge base compare its layers with the
    // new module handler.
    ASSERT_EQ(knowledge->setContext(ClientContext::global()->currentLevelIdPath()), 0);
    EXPECT_EQ(at("File"), Names({"mb", "p", "c", "s"}));
    EXPECT_EQ(made("inst"), 1);
    EXPECT_EQ(made("mb"), 2);
    EXPECT_EQ(made("p"), 2);
    EXPECT_EQ(made("s"), 2);
    // The other handler ends with this test while the knowledge base lives on in the fixture, so
    // the pointer is set back first.
    knowledge->setModuleHandler(modules.get());
}

TEST_F(KnowledgeLayersTest, AChangedFileAtAKeptLevelIsReadAgain)
{
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1"), 0);
    ASSERT_EQ(at("File"), Names({"ma", "mb", "p", "c"}));
    upload(2, "opendefs", "p|userDefined|proc\nq|userDefined|other\n");
    // The new text no longer clears inst, so inst must come back at File, and p, still defined,
    // loses its place to q.
    upload(2, "openlocs", "q|File\n");
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1/ph.Analysis"), 0);
    EXPECT_EQ(at("File"), Names({"inst", "ma", "mb", "q", "c"}));
    EXPECT_EQ(made("p"), 2);
    EXPECT_EQ(made("inst"), 1);
}

TEST_F(KnowledgeLayersTest, AFailedLevelIsPoppedAndTriedAgainAtTheNextLookup)
{
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:2"), 0);
    EXPECT_EQ(at("File"), Names({"failed"}));
    EXPECT_EQ(pendingNumbers(), std::vector<int>({openLocationUndefined, levelFileFailed}));
    ExceptionHandler::current()->clear();
    // /ACME and billing stay loaded; only the layer of cfg:2 was taken off.
    EXPECT_EQ(knowledge->loadedPath().depth(), 2);
    upload(3, "openlocs", "p|File\n");
    // No move happens in between: the lookup alone tries the level again. Both billing and cfg:2
    // now place p at File, yet it is found once.
    EXPECT_EQ(at("File"), Names({"ma", "mb", "p"}));
    EXPECT_EQ(pendingNumbers(), std::vector<int>());
}

}  // namespace
}  // namespace pim

namespace pim {
namespace {

TEST_F(KnowledgeLayersTest, AModuleFileNamingNoDefinitionFailsItsModuleLayer)
{
    // Nothing has been read yet, since the layers load at the first lookup, so this text replaces
    // the good one in time.
    world.write("modules/b/etc/openlocs.openlocs", "nosuch|File\n");
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    EXPECT_EQ(at("File"), Names({"failed"}));
    EXPECT_EQ(pendingNumbers(), std::vector<int>({openLocationUndefined, moduleFileFailed}));
    ExceptionHandler::current()->clear();
    // The installation and module a stay loaded; b is tried again once mended.
    EXPECT_EQ(knowledge->loadedModules(), std::vector<String>({String("a")}));
    world.write("modules/b/etc/openlocs.openlocs", "mb|File\n");
    EXPECT_EQ(at("File"), Names({"inst", "ma", "mb"}));
    // Mending b did not cost another reading of a.
    EXPECT_EQ(made("ma"), 1);
}

}  // namespace
}  // namespace pim
