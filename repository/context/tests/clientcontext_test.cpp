// The client context's level changes against the test peer: the requests a path of names
// makes, the texts that split at their last separator, every look-up failure with its words,
// failures that leave the position as it was, identifiers, steps between levels, the settings
// that publish the position, and paths written from objects.

#include "repository/context/clientcontext.h"

#include "foundation/configuration/environ.h"
#include "repository/context/tests/contextfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::raisedTexts;
using testing::settingValue;
using testing::xdrString;
using wire::raisedNumbers;

// Four levels deep: corporate, project, configuration with its version after ':', and phase with
// its type after '.'.
const char *const analysis = "/ACME/billing/cfg:2/ph.Analysis";

// Takes the fixture's default scenario, so each test starts with its own peer and the same small
// repository.
struct LevelChangeTest : testing::ContextFixture {};

// The name service resolves ACME, then each level found is asked for the next: the corporate for
// billing, the project for cfg and 2, the configuration version for ph and Analysis. The call to
// Corporate.21 comes last, after the look-ups.
TEST_F(LevelChangeTest, APathOfNamesAsksEachLevelInTurnAndPublishesThePosition)
{
    ClientContext context;
    ASSERT_EQ(context.setLevelPath(String(analysis)), 0) << ::testing::PrintToString(raisedTexts());
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_EQ(calls(), (std::vector<std::string>{"name service", "Corporate.14", "Project.7", "ConfigVersion.7",
                                                 "Corporate.21"}));
    EXPECT_EQ(requestsTo("Corporate", 14)[0].field("args"), xdrString("billing"));
    // Name and version travel as two separate strings, without the ':' that joins them in the
    // path.
    EXPECT_EQ(requestsTo("Project", 7)[0].field("args"), xdrString("cfg") + xdrString("2"));
    EXPECT_EQ(requestsTo("ConfigVersion", 7)[0].field("args"), xdrString("ph") + xdrString("Analysis"));
    // Depth counts from 1 at the corporate, so the phase is 4.
    EXPECT_EQ(context.currentLevel(), 4);
    EXPECT_EQ(context.currentLevelString(), String(analysis));
    EXPECT_EQ(context.currentLevelName(), String("ph.Analysis"));
    EXPECT_EQ(settingValue("Q5_levelpath"), analysis);
    EXPECT_EQ(settingValue("Q5_levelpath_ids"), std::string(context.currentLevelIdString().view()));
    // The environment variable carries the suffix ";PW", which the value of the setting with the
    // same name does not show.
    EXPECT_EQ(std::string(Environ::get("Q5_levelpath")), std::string(analysis) + ";PW");
    // The phase's version of the configuration's number, as the peer chooses it.
    EXPECT_EQ(context.currentPhase()->versionNumber().text(), String("2"));
    EXPECT_EQ(context.currentCorporate()->name(), String("ACME"));
    EXPECT_TRUE(context.currentSystem().isNull());
    // The two levels differ on purpose: security stays with the project although the position is
    // two levels deeper, while the custom level follows the phase.
    EXPECT_TRUE(context.currentSecurityLevel() == SecurityLevel(context.currentProject()));
    EXPECT_TRUE(context.currentCustomLevel() == CustomLevelVersion(ORB_object(context.currentPhase())));
    // The corporate hears the security level the client works in: the project.
    EXPECT_NE(requestsTo("Corporate", 21)[0].field("args").find("50726f6a656374"), std::string::npos);  // "Project"
}

// Only the last separator divides a text, so names may contain the character themselves: "a:b:3"
// is the configuration "a:b" in version "3".
TEST_F(LevelChangeTest, TextsSplitAtTheirLastSeparator)
{
    ClientContext context;
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/a:b:3")), 0);
    EXPECT_EQ(requestsTo("Project", 7).back().field("args"), xdrString("a:b") + xdrString("3"));
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub/a:b.cad")), 0);
    // The file text splits at '.', giving "a:b" and "cad". The request carries the name as "a/b",
    // since '/' separates levels in a path, while the context goes on showing "a:b.cad".
    EXPECT_EQ(requestsTo("SystemVersion", 15).back().field("args"), xdrString("a/b") + xdrString("cad"));
    EXPECT_EQ(context.currentLevelName(), String("a:b.cad"));
    EXPECT_EQ(context.currentLevel(), 6);
}

TEST_F(LevelChangeTest, EachLookUpFailureNamesWhatIsMissing)
{
    struct Case {
        const char *path;
        int number;
        const char *text;
    };
    // The paths grow by one level at a time, and everything before the last level exists, so the
    // failure belongs to that level. From the configuration down there are two cases each: a
    // missing separator, then a well-formed name that is not found. The last case is a text
    // without any '/'.
    const Case cases[] = {
        {"/NOPE", 115024, "The name service does not know the corporate 'NOPE'."},
        {"/ACME/nobody", 115011, "The corporate 'ACME' has no project 'nobody'."},
        {"/ACME/billing/cfg", 115012, "The configuration version 'cfg' has no ':' before its version number."},
        {"/ACME/billing/cfg:9", 115013, "The project 'billing' has no version 9 of the configuration 'cfg'."},
        {"/ACME/billing/cfg:2/ph", 115014, "The phase version 'ph' has no '.' before its phase type."},
        {"/ACME/billing/cfg:2/ph.Design", 115015,
         "The configuration 'cfg' version 2 has no phase 'ph' of the type 'Design'."},
        {"/ACME/billing/cfg:2/ph.Analysis/ledger", 115016,
         "The system version 'ledger' has no '.' before its system type."},
        {"/ACME/billing/cfg:2/ph.Analysis/ledger.Main", 115017,
         "The Analysis phase 'ph' version 2 has no system 'ledger' of the type 'Main'."},
        {"/ACME/billing/cfg:2/ph.Analysis/ledger.Sub/notes", 115018,
         "The file version 'notes' has no '.' before its file type."},
        {"/ACME/billing/cfg:2/ph.Analysis/ledger.Sub/x:y.cad", 115019,
         "The Sub system 'ledger' version 2 has no file 'x:y' of the type 'cad'."},
        {"noslash", 115002, "The level path 'noslash' holds no '/'."},
    };
    for (const Case &c : cases) {
        // Messages stay pending until cleared, so those of the previous case would otherwise be
        // counted here.
        ExceptionHandler::current()->clear();
        ClientContext context;
        EXPECT_EQ(context.setLevelPath(String(c.path)), -1) << c.path;
        const std::vector<int> raised = raisedNumbers();
        ASSERT_FALSE(raised.empty()) << c.path;
        // Only the newest message is compared; others may precede it.
        EXPECT_EQ(raised.back(), c.number) << c.path;
        EXPECT_EQ(raisedTexts().back(), c.text) << c.path;
        // The context is new for each case, so level 0 shows that the levels already resolved were
        // not kept.
        EXPECT_EQ(context.currentLevel(), 0) << c.path;
    }
}

// ACME and billing resolve again before cfg:9 fails, so a context that took over each level as it
// was found would show a changed position here.
TEST_F(LevelChangeTest, AFailureAtTheThirdLevelChangesNothing)
{
    ClientContext context;
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:1")), 0);
    const ConfigVersion before = context.currentConfig();
    // Copied into a std::string, so the comparison below does not depend on the context's own
    // text.
    const std::string ids(context.currentLevelIdString().view());
    EXPECT_EQ(context.setLevelPath(String("/ACME/billing/cfg:9")), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115013});
    EXPECT_EQ(context.currentLevelString(), String("/ACME/billing/cfg:1"));
    EXPECT_TRUE(context.currentConfig() == before);
    EXPECT_EQ(std::string(context.currentLevelIdString().view()), ids);
    EXPECT_EQ(settingValue("Q5_levelpath"), "/ACME/billing/cfg:1");
    EXPECT_EQ(settingValue("Q5_levelpath_ids"), ids);
}

// A second context given only the identifiers must reach the same system as the one that used
// names.
TEST_F(LevelChangeTest, IdentifiersLeadBackToTheSamePosition)
{
    ClientContext named;
    ASSERT_EQ(named.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub")), 0);
    ClientContext byIds;
    ASSERT_EQ(byIds.setLevelIds(named.currentLevelIdString()), 0) << ::testing::PrintToString(raisedTexts());
    EXPECT_EQ(byIds.currentLevelString(), named.currentLevelString());
    EXPECT_TRUE(byIds.currentSystem() == named.currentSystem());
    EXPECT_EQ(byIds.currentLevelIdPath(), named.currentLevelIdPath());
    // A project's identifier where the corporate belongs.
    const String projectId = LevelPath(named.currentLevelIdString()).nameAt(2);
    EXPECT_EQ(byIds.setLevelIds(String("/") + projectId), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115003});
    EXPECT_EQ(raisedTexts().back(),
              "No object has the identifier '" + std::string(projectId.view()) + "' of the level Corporate.");
    // The refused identifier leaves the context at the system, level 5, reached before.
    EXPECT_EQ(byIds.currentLevel(), 5);
}

TEST_F(LevelChangeTest, BadIdentifiersAndAFileReferenceAreRefused)
{
    ClientContext context;
    EXPECT_EQ(context.setLevelIds(String("/garbage")), -1);
    // An unreadable identifier raises two messages, 120015 and then the level's 115003; a readable
    // one of the wrong level raises 115003 alone.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120015, 115003}));
    ExceptionHandler::current()->clear();
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub")), 0);
    // 196609 is the implementation number of the scenario's repository. The position is a system,
    // so a file would be the next level down, yet a reference to a file is not accepted as one.
    const OBID reference = OBID::generate("SystemFileReference", 196609, 0);
    EXPECT_EQ(context.downLevelId(ControlledObject(ORB_object(reference))), -1);
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), INTERNAL);
    EXPECT_EQ(raisedTexts()[0], "Not supported: " + std::string(reference.asString().view()) + " is a file reference");
    EXPECT_EQ(context.currentLevel(), 5);
}

TEST_F(LevelChangeTest, StepsUpDownAndAcrossTheLevels)
{
    ClientContext context;
    // At the empty position there is nothing to leave or to replace: going up raises 115004, and
    // both ways of changing the level raise 115007.
    EXPECT_EQ(context.upLevel(), -1);
    EXPECT_EQ(context.changeLevel(String("x")), -1);
    EXPECT_EQ(context.changeLevelId(ControlledObject()), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{115004, 115007, 115007}));
    ExceptionHandler::current()->clear();
    ASSERT_EQ(context.downLevel(String("ACME")), 0);
    ASSERT_EQ(context.downLevel(String("billing")), 0);
    ASSERT_EQ(context.downLevel(String("cfg:1")), 0);
    // Replaces the deepest level and keeps its parents: cfg:1 becomes cfg:2 under the same
    // project. Going down instead would look for a phase.
    ASSERT_EQ(context.changeLevel(String("cfg:2")), 0);
    EXPECT_EQ(context.currentLevelString(), String("/ACME/billing/cfg:2"));
    EXPECT_EQ(context.currentConfig()->versionNumber().text(), String("2"));
    ASSERT_EQ(context.upLevel(), 0);
    EXPECT_EQ(context.currentLevelString(), String("/ACME/billing"));
    // Going up also empties the handle of the level that was left.
    EXPECT_TRUE(context.currentConfig().isNull());
    ClientContext other;
    ASSERT_EQ(other.setLevelPath(String("/ACME/billing/a:b:3")), 0);
    // The object comes from another context, but its parent is the project that this context is
    // at.
    ASSERT_EQ(context.downLevelId(ControlledObject(ORB_object(other.currentConfig()))), 0);
    EXPECT_EQ(context.currentLevelString(), String("/ACME/billing/a:b:3"));
    // A change by identifier needs an object of the current level; a project is refused while the
    // position is a configuration, which then stays.
    ASSERT_EQ(context.changeLevelId(ControlledObject(ORB_object(other.currentProject()))), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115003});
    EXPECT_EQ(context.currentLevelString(), String("/ACME/billing/a:b:3"));
    ExceptionHandler::current()->clear();
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub/a:b.cad")), 0);
    // Level 6, the file, is the deepest, so a further name raises 115005. The null object gets its
    // own number, 115006.
    EXPECT_EQ(context.downLevel(String("more.txt")), -1);
    EXPECT_EQ(context.downLevelId(ControlledObject()), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{115005, 115006}));
    EXPECT_EQ(context.currentLevel(), 6);
}

TEST_F(LevelChangeTest, PathsAreWrittenFromObjects)
{
    ClientContext context;
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub")), 0);
    LevelHandles objects;
    // Only the phase version is given, yet the path written also holds the three levels above it.
    objects.phaseVersion = context.currentPhase();
    std::unique_ptr<LevelPath> path = context.createPath(objects);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->asString(), String("/ACME/billing/cfg:2/ph.Analysis"));
    // The project is missing between the two handles, so the path ends at the corporate and the
    // configuration is dropped without a message.
    LevelHandles broken;
    broken.corporate = context.currentCorporate();
    broken.configVersion = context.currentConfig();
    path = context.createPath(broken);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->asString(), String("/ACME"));
    // With no handles at all the path is that of the current position.
    EXPECT_EQ(context.createPath(LevelHandles())->asString(), context.currentLevelString());
    // buildPath replaces what the path held: nothing of "/kept" remains.
    LevelPath built(String("/kept"));
    LevelHandles twoLevels;
    twoLevels.corporate = context.currentCorporate();
    twoLevels.project = context.currentProject();
    EXPECT_EQ(context.buildPath(built, twoLevels), 0);
    EXPECT_EQ(built.asString(), String("/ACME/billing"));
    EXPECT_TRUE(raisedNumbers().empty());
}

}  // namespace
}  // namespace pim
