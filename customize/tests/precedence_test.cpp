// The winners of the object-type handler over small installations, modules, repository levels
// (played by the test peer) and user files: which place wins each key at the corporate and at
// the project, read-only and unregister entries, deselected modules; what a level change asks
// of the repository, and what a failed download leaves.

#include "customize/views/custobjectspec.h"
#include "customize/views/custobjhandler.h"
#include "customize/views/custobjobject.h"
#include "customize/views/custviewhandler.h"
#include "customize/views/custviewspec.h"
#include "customize/customizemessages.h"
#include "customize/modules/modulehandler.h"
#include "customize/tests/customizefixture.h"
#include "tclobj/objects/tclobject.h"

#include <gtest/gtest.h>

#include <dirent.h>

namespace pim {
namespace {

using namespace customizemessages;
using testing::CustomizeWorld;
using testing::iconOf;
using testing::pendingNumbers;
using testing::temporaryFilesOfThisProcess;

// An entry is a pair of words: the name "e" and an attribute list. entry("Gone", "unregister 1")
// gives "e {name Gone unregister 1}" and a newline, so the results can be joined into one file.
// The repeated "e" does no harm, as the look-ups go by the name attribute.
std::string entry(const char *name, const char *attributes)
{
    return std::string("e {name ") + name + " " + attributes + "}\n";
}

// Each key is defined at some of the places; the icon names the place that wins.
const char *const projectFiles = R"({"level": "billing", "name": "objtype", "type": "objtype", "userData": 71},
    {"level": "payroll", "name": "objtype", "type": "objtype", "userData": 72},
    {"level": "cfg:1", "name": "objtype", "type": "objtype", "userData": 73})";
// The userData number ties a text to its row above: 71 is billing's file, 72 payroll's, and 73 the
// configuration's, whose download the peer lets fail. Of billing's entries only Lock is read-only,
// and only ByBrowser names a browser.
const char *const projectTexts = R"({"userData": 71, "class": "CustomFileVersion",
      "text": "a {name Class objSpec {normalIcon project}} b {name Pkg objSpec {normalIcon project}} c {name Usr objSpec {normalIcon project}} d {name Lock readOnly 1 objSpec {normalIcon project}} e {name ByBrowser browserType Tree objSpec {normalIcon project-tree}}"},
    {"userData": 72, "class": "CustomFileVersion", "text": "a {name Payroll objSpec {normalIcon payroll}}"},
    {"userData": 73, "class": "CustomFileVersion", "fail": true})";

// GoogleTest makes a new fixture for each test, so the files below are written afresh each time.
// The tests make their handlers afterwards, because a handler reads its files while it is made.
struct PrecedenceTest : ::testing::Test {
    PrecedenceTest() : world(projectFiles, projectTexts)
    {
        // The lowest place. Pkg and RoGone are read-only here: Pkg has a rival in billing's file,
        // RoGone an unregister entry in the user's.
        world.write("etc/objtype.objtype", entry("Class", "objSpec {normalIcon installation}") +
                                               entry("Pkg", "readOnly 1 objSpec {normalIcon installation-ro}") +
                                               entry("Gone", "objSpec {normalIcon installation}") +
                                               entry("RoGone", "readOnly 1 objSpec {normalIcon installation}") +
                                               entry("Mod", "objSpec {normalIcon installation}") +
                                               entry("ByBrowser", "objSpec {normalIcon installation-any}"));
        // The module sample is given by name alone and has its files under modules/sample; other
        // also carries a directory, and its file is written there.
        world.write("etc/modules.modules", "sample\nother||" + (world.installation / "elsewhere").string() + "\n");
        // Both names are in the installation's file too, so these entries show a module winning
        // over the installation.
        world.write("modules/sample/etc/objtype.objtype",
                    entry("Mod", "objSpec {normalIcon module}") + entry("Class", "objSpec {normalIcon module}"));
        world.write("elsewhere/etc/objtype.objtype", entry("Other", "objSpec {normalIcon other-module}"));
        // The user's selection turns off a module that the installation's list names, so its entry
        // Other must not appear.
        world.writeHome("dudoz/modules.modules", "other|off\n");
        world.writeHome("dudoz/objtype.objtype", entry("Usr", "objSpec {normalIcon user}") +
                                                     entry("Lock", "objSpec {normalIcon user}") +
                                                     entry("Gone", "unregister 1") + entry("RoGone", "unregister 1"));
    }

    // The handlers are locals of the test bodies and so are destroyed before this member, whose
    // destructor ends the interpreter and removes the files.
    CustomizeWorld world;
};

TEST_F(PrecedenceTest, EachKeyIsWonByTheHighestPlaceUnlessALowerOneIsReadOnly)
{
    // The position is set before the handler is made, since its constructor already reads the
    // files for the current context.
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    ModuleHandler modules;
    // The selection has to be loaded before the object handler is made, or there would be no
    // selected modules whose files it could read.
    modules.load();
    CustObjHandler types(&modules);
    EXPECT_EQ(pendingNumbers(), std::vector<int>{});
    struct Row {
        const char *type;
        const char *browser;
        const char *atCorporate;
        const char *atProject;
    } const rows[] = {
        {"Class", "", "module", "project"},  // the level over the module
        {"Pkg", "", "installation-ro", "installation-ro"},  // read-only below keeps its key
        {"Usr", "", "user", "user"},  // the user over the level
        {"Lock", "", "user", "project"},  // unless the level's is read-only
        {"Gone", "", "(none)", "(none)"},  // unregistered by the user
        {"RoGone", "", "(none)", "(none)"},  // whatever the winner's flag
        {"Mod", "", "module", "module"},
        {"Other", "", "(none)", "(none)"},  // its module is off for the user
        {"ByBrowser", "Tree", "installation-any", "project-tree"},
        {"ByBrowser", "List", "installation-any", "installation-any"},
        {"Payroll", "", "(none)", "(none)"},
    };
    // The same table is checked twice with one handler. Lock, for example, is the user's at the
    // corporate, but at billing the project's read-only entry keeps the key from the user.
    for (const Row &row : rows) EXPECT_EQ(iconOf(types, row.type, row.browser), row.atCorporate) << row.type;
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
    // Moving the client context does not touch the handler; its winners change only with this
    // call.
    EXPECT_EQ(types.setCurrentContext(), 0);
    for (const Row &row : rows) EXPECT_EQ(iconOf(types, row.type, row.browser), row.atProject) << row.type;
    EXPECT_EQ(pendingNumbers(), std::vector<int>{});
}

TEST_F(PrecedenceTest, AnotherProjectDeletesTheOldObjectsAndTheSamePathFetchesNothing)
{
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
    ModuleHandler modules;
    modules.load();
    CustObjHandler types(&modules);
    ASSERT_EQ(types.setCurrentContext(), 0);
    EXPECT_EQ(iconOf(types, "Class"), "project");
    TclObject *kept = types.getObjectSpec(String("Pkg"), String());
    // The name is copied as text because the object itself is deleted by the level change below; a
    // kept pointer would dangle.
    const std::string projectsClass = types.getObjectSpec(String("Class"), String())->getName();
    const int fetched = world.fetchesOf("objtype");
    EXPECT_EQ(types.setCurrentContext(), 0);
    EXPECT_EQ(world.fetchesOf("objtype"), fetched);  // the same path only calls levelChanged

    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/payroll"), 0);
    EXPECT_EQ(types.setCurrentContext(), 0);
    // Just one look-up more: only payroll is asked, and the corporate level, common to both paths,
    // is not asked again.
    EXPECT_EQ(world.fetchesOf("objtype"), fetched + 1);
    // Index 1 is the project, below the corporate at 0; payroll's file has a single entry.
    EXPECT_TRUE(types.levelObjects(1).size() == 1);
    EXPECT_EQ(iconOf(types, "Payroll"), "payroll");
    EXPECT_EQ(iconOf(types, "Class"), "module");
    // Pkg is won by the installation's read-only entry at both projects, so the very same object
    // must come back, not an equal one.
    EXPECT_EQ(types.getObjectSpec(String("Pkg"), String()), kept);  // a winner that stays keeps its object
    // The project's winner went with its level, and the object made for it with it: a script
    // that kept its name finds no command.
    EXPECT_EQ(TclObject::find(projectsClass.c_str(), 0), nullptr);
    // Class now has the module's entry as its winner, with an object of its own under another
    // name.
    EXPECT_NE(types.getObjectSpec(String("Class"), String())->getName(), projectsClass);
}

TEST_F(PrecedenceTest, AFailedDownloadIsReportedLeavesNoFileAndIsTriedAgain)
{
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
    ModuleHandler modules;
    modules.load();
    CustObjHandler types(&modules);
    ASSERT_EQ(types.setCurrentContext(), 0);
    // Counted before the failing change, so that a file left behind by the download would show as
    // a difference.
    const int before = temporaryFilesOfThisProcess();
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1"), 0);
    EXPECT_EQ(types.setCurrentContext(), 1);
    const std::vector<int> numbers = pendingNumbers();
    // The number is searched for among the pending ones, as the failure may bring other messages
    // with it.
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), levelNotFetched), numbers.end());
    EXPECT_EQ(temporaryFilesOfThisProcess(), before);
    // The handler stays at the last level it reached, the project, and does not count the
    // configuration as entered.
    EXPECT_EQ(types.levelIndex(), 1);
    ExceptionHandler::current()->clear();
    const int fetched = world.fetchesOf("objtype");
    EXPECT_EQ(types.setCurrentContext(), 1);
    // A path that was not fully reached is not taken for the same path: the call asks the
    // repository again instead of skipping the look-up.
    EXPECT_GT(world.fetchesOf("objtype"), fetched);
    EXPECT_EQ(iconOf(types, "Class"), "project");
    // Failing after levels were left and entered: the winners of the levels reached get their
    // objects all the same, and only the failure is reported.
    ExceptionHandler::current()->clear();
    // From payroll, the next change has to leave one project and enter another before it fails at
    // the configuration.
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/payroll"), 0);
    ASSERT_EQ(types.setCurrentContext(), 0);
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1"), 0);
    EXPECT_EQ(types.setCurrentContext(), 1);
    EXPECT_EQ(iconOf(types, "Class"), "project");
    EXPECT_EQ(iconOf(types, "Payroll"), "(none)");
    // These are exactly the messages of the first failure, so leaving payroll and entering billing
    // added none.
    EXPECT_EQ(pendingNumbers(), numbers);
}

TEST(ViewPrecedenceTest, ViewsApplyAtTheLevelTheirScopeListsReachAndAreFoundInOrder)
{
    CustomizeWorld world;
    world.write("etc/views.vie", "a {name Main repositoryType Class browserType Tree}\n"
                                 "b {name Main browserType Tree}\n"
                                 "c {repositoryType Class}\n"
                                 "d {name Deep scope {{*} {cfg}} repositoryType Class}\n");
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    ModuleHandler modules;
    modules.load();
    CustViewHandler views("views", &modules);
    // The answer shows the attributes of the entry found, not those asked for; an empty part is an
    // attribute the entry leaves out. Asking for Class, List, Main gives "Class::", the entry with
    // only a repository type.
    auto viewOf = [&](const char *r, const char *b, const char *v) {
        auto *spec = dynamic_cast<CustViewSpec *>(views.getViewSpec(String(r), String(b), String(v)));
        return spec ? std::string(spec->repositoryType.view()) + ":" + std::string(spec->browserType.view()) + ":" +
                          std::string(spec->viewName.view())
                    : std::string("(none)");
    };
    EXPECT_EQ(viewOf("Class", "Tree", "Main"), "Class:Tree:Main");
    EXPECT_EQ(viewOf("Other", "Tree", "Main"), ":Tree:Main");
    EXPECT_EQ(viewOf("Class", "List", "Main"), "Class::");
    EXPECT_EQ(viewOf("Other", "List", "Main"), "(none)");
    EXPECT_EQ(viewOf("Class", "List", "Deep"), "Class::");  // two scope lists: configuration level only
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1"), 0);
    EXPECT_EQ(views.setCurrentContext(), 0);
    // The scope's {*} takes any project and its {cfg} the configuration cfg:1, whose version the
    // list need not name.
    EXPECT_EQ(viewOf("Class", "List", "Deep"), "Class::Deep");
    EXPECT_EQ(viewOf("Class", "Tree", "Main"), "(none)");  // no scope lists: the corporate only
}

}  // namespace
}  // namespace pim

namespace pim {
namespace {

TEST(OriginTest, AModulesFileIsNamedWithoutABlankItsEntryWithOne)
{
    // The first text is a list of one word, so the file itself is not made of pairs. The second is
    // a proper pair whose attribute list "name" has no value, so the entry is at fault.
    const char *const files[][2] = {{"a", "ACME(sample)"}, {"a {name}", "ACME (sample)"}};
    for (const auto &file : files) {
        CustomizeWorld world;
        ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
        world.write("etc/modules.modules", "sample\n");
        world.write("modules/sample/etc/objtype.objtype", file[0]);
        ModuleHandler modules;
        modules.load();
        CustObjHandler types(&modules);
        // The handler reports what goes wrong in its constructor in the background, so the
        // messages are read from there and not from the pending ones.
        const auto reported = testing::reportedMessages();
        ASSERT_FALSE(reported.empty()) << file[0];
        EXPECT_EQ(reported.front().first, customizemessages::notAListOfPairs);
        EXPECT_EQ(reported.front().second, "A customisation file of " + std::string(file[1]) +
                                               " is not a list of entry names and attribute lists.");
    }
}

TEST(ScopeTest, AStarListMatchesEveryNameAndOnlyTheLevelsOfThePathAreCompared)
{
    CustomizeWorld world;
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing/cfg:1"), 0);
    struct Row {
        const char *scope;
        int depth;
        int inScope;
    } const rows[] = {
        {"{*} {cfg other}", 3, 1},  // every project, those two configurations
        {"{*} {a:b other}", 3, 0},
        {"{*} {a:b other}", 2, 1},  // a project-level path compares nothing beyond the project
        {"{billing} {}", 3, 1},  // an empty list is skipped
        {"{payroll}", 2, 0},
        {"{payroll}", 0, 0},  // depth 0: out of scope
    };
    for (const Row &row : rows) {
        CustObjObject object;
        object.setAttribute("scope", row.scope);
        // A new object is in scope everywhere, as the last check shows; without this call the
        // scope lists would not decide the result.
        object.setAlwaysInScope(0);
        LevelPath path(String("/ACME/billing/cfg:1"));
        // Depth 3 is the whole path, 2 is /ACME/billing and 0 the empty path. So {a:b other} fails
        // against cfg:1 at depth 3 but is not compared at depth 2.
        path = path.prefix(row.depth);
        EXPECT_EQ(object.matchesScope(path), row.inScope) << row.scope << " at depth " << row.depth;
    }
    CustObjObject always;
    EXPECT_EQ(always.matchesScope(LevelPath()), 1);  // unless it is always in scope
}

TEST(ViewPrecedenceTest, TheSixKeysAreAskedInTheirOrder)
{
    CustomizeWorld world;
    std::string file;
    for (const char *key : {"R:B:V", "R::V", ":B:V", "R:B:", "R::", ":B:"}) {
        // For "R::V" the colons are at 1 and 2, which gives the repository type R, an empty
        // browser type and the name V.
        const std::string text(key);
        const std::size_t first = text.find(':'), second = text.find(':', first + 1);
        // The braces keep an empty part as a word, so the attribute list still consists of pairs.
        // The properties field carries the key, which tells later which entry answered.
        file += std::string("e {repositoryType {") + text.substr(0, first) + "} browserType {" +
                text.substr(first + 1, second - first - 1) + "} name {" + text.substr(second + 1) +
                "} objSpec {properties " + text + "}}\n";
    }
    world.write("etc/views.vie", file);
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    ModuleHandler modules;
    modules.load();
    CustViewHandler views("views", &modules);
    // Three words asked, then the key expected. R, X, V has no entry for browser X, so R::V
    // answers; Q, X, W matches none of the six.
    const char *const asked[][4] = {
        {"R", "B", "V", "R:B:V"}, {"R", "X", "V", "R::V"}, {"Q", "B", "V", ":B:V"},   {"R", "B", "W", "R:B:"},
        {"R", "X", "W", "R::"},   {"Q", "B", "W", ":B:"},  {"Q", "X", "W", "(none)"},
    };
    for (const auto &row : asked) {
        auto *spec = dynamic_cast<CustViewSpec *>(views.getViewSpec(String(row[0]), String(row[1]), String(row[2])));
        EXPECT_EQ(spec ? std::string(spec->properties.view()) : "(none)", row[3]) << row[0] << row[1] << row[2];
    }
}

}  // namespace
}  // namespace pim
