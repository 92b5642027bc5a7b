// The module selection over fixture directories: the installation's, the user's and a
// project's selection files (the project's from the test peer), requirements and conflicts,
// refused entries and files, the home locations and the change event.

#include "customize/customizemessages.h"
#include "customize/modules/modulehandler.h"
#include "customize/modules/modulespec.h"
#include "customize/tests/customizefixture.h"
#include "foundation/configuration/q5_pathname.h"
#include "tclobj/objects/tclobject.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace customizemessages;
using testing::CustomizeWorld;
using testing::pendingNumbers;

// Lays out module directories and selection files in a scratch installation, lets a ModuleHandler
// read and evaluate them, and compares the selected modules, the differences from the previous
// evaluation and the warnings. Names are compared as one joined string, so the order of the
// selection is checked along with its content. The fixture's directories and property files must
// exist before a handler loads, and selection text read later takes effect only with the next
// evaluate(). This handler counts change events, which shows whether an evaluation really changed
// anything.
struct CountingModuleHandler : ModuleHandler {
    void moduleSpecSetChanged() override { ++changes; }
    int changes = 0;
};

std::string names(const std::vector<TclObject *> &objects)
{
    std::string text;
    for (ModuleSpec *spec : ModuleHandler::specsOf(objects))
        text += (text.empty() ? "" : " ") + std::string(spec->name().view());
    return text;
}

// One selection file at the level billing; the number 81 ties it to the text that the fixture's
// constructor supplies.
const char *const levelFiles = R"({"level": "billing", "name": "modules", "type": "modules", "userData": 81})";

struct ModulesTest : ::testing::Test {
    // The selection is placed inside a JSON string as it is, so a line end must be passed as
    // backslash and n. By default the level's selection is empty.
    explicit ModulesTest(const std::string &projectSelection = "")
        : world(levelFiles, R"({"userData": 81, "class": "CustomFileVersion", "text": ")" + projectSelection + "\"}")
    {
        for (const char *module : {"alone", "needy", "helper", "rival", "quiet", "moved"})
            std::filesystem::create_directories(world.installation / "modules" / module);
        // A second directory for the module moved, outside modules, so that a selection can name
        // the same module at another path.
        std::filesystem::create_directories(world.installation / "elsewhere" / "moved");
        // These three files set up one requirement and one conflict: needy asks for helper, and
        // rival refuses modules of type tool, which is what alone is.
        world.write("modules/needy/properties.properties", "requiredModules|helper\n");
        world.write("modules/rival/properties.properties", "conflictingModuleTypes|tool\n");
        world.write("modules/alone/properties.properties", "type|tool\nname|ALONE\n");
    }
    std::string modulesPath(const char *name) const { return (world.installation / "modules" / name).string(); }

    CustomizeWorld world;
};

TEST_F(ModulesTest, TheEvaluationSelectsInOrderAndCollectsItsRefusalsAsWarnings)
{
    world.write("etc/modules.modules", "alone\nmissing\nneedy\nhelper\nrival\nquiet||" + modulesPath("quiet") + "\n");
    world.writeHome("dudoz/modules.modules", "quiet|off\n");
    CountingModuleHandler modules;
    EXPECT_EQ(modules.load(), 0);
    // Entries are judged in order. There is no directory for missing, needy comes before the
    // helper it requires, rival meets alone, already selected with type tool, and the user's file
    // switches quiet off. That leaves alone and helper.
    EXPECT_EQ(names(modules.selected()), "alone helper");
    EXPECT_EQ(names(modules.newlySelected()), "alone helper");
    // Switching quiet off is a choice and not a refusal, so it gives no warning.
    ASSERT_EQ(modules.warnings().size(), 3u);
    const std::string warnings[] = {"missing", "needy", "rival"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::string(modules.warnings()[i].view()).find("The module " + warnings[i]), std::string::npos)
            << modules.warnings()[i].view();
    EXPECT_NE(std::string(modules.warnings()[0].view()).find("does not exist"), std::string::npos);
    EXPECT_NE(std::string(modules.warnings()[1].view()).find("needs module helper"), std::string::npos);
    EXPECT_NE(std::string(modules.warnings()[2].view()).find("a module of type tool"), std::string::npos);
    EXPECT_EQ(std::string(ModuleHandler::specsOf(modules.selected())[0]->path().view()), modulesPath("alone"));
    // The homes: the selected modules from the last to the first, then the installation.
    const VtList<Location> &homes = Q5_PathName::homes();
    // Two selected modules and the installation; needy and rival were refused and add no home.
    ASSERT_EQ(homes.count(), 3);
    EXPECT_EQ(std::string(homes[0]->view()), modulesPath("helper"));
    EXPECT_EQ(std::string(homes[2]->view()), world.installation.string());
    EXPECT_EQ(modules.changes, 1);
    EXPECT_EQ(modules.evaluate(1), 0);
    EXPECT_EQ(modules.changes, 1);  // the same selection again: no event
    EXPECT_EQ(names(modules.newlySelected()), "");
}

TEST_F(ModulesTest, BadRecordsEndTheirFileWithTheirLine)
{
    struct Row {
        const char *selection;
        int number;
    } const rows[] = {
        {"alone\nhelper|maybe\n", badSelectState},
    };
    for (const Row &row : rows) {
        ModuleHandler modules;
        EXPECT_EQ(modules.readSelectionText(row.selection, 0), 1);
        // Asserted because back() on an empty list is undefined.
        ASSERT_FALSE(pendingNumbers().empty());
        EXPECT_EQ(pendingNumbers().back(), row.number);
        // The first record is good, so the line named in the message must be that of the second.
        EXPECT_NE(std::string(ExceptionHandler::current()->at(ExceptionHandler::current()->count() - 1).text().view())
                      .find("Line 2"),
                  std::string::npos);
        ExceptionHandler::current()->clear();
    }
    struct PropertyRow {
        const char *properties;
        int number;
    } const propertyRows[] = {
        {"version|1\nname|someone\n", foreignModuleName},
        {"selectState|on\n", reservedModuleKey},
        {"path|/etc\n", reservedModuleKey},
    };
    for (const PropertyRow &row : propertyRows) {
        world.write("modules/quiet/properties.properties", row.properties);
        ModuleSpec spec(String("quiet"), 1, Location(modulesPath("quiet").c_str()));
        // In the first row the version stands before the refused name, yet it is not found either:
        // a refused file gives no properties at all, not those read up to the error.
        EXPECT_EQ(spec.getProperty(String("version")), nullptr);
        EXPECT_EQ(spec.version(), "");
        ExceptionHandler::current()->clear();
    }
    ModuleSpec alone(String("alone"), 1, Location(modulesPath("alone").c_str()));
    EXPECT_EQ(alone.type(), "tool");  // "name" compares lower-cased
    world.write("modules/quiet/properties.properties", "version|1\ntype|t\nversion|2\n");
    ModuleSpec twice(String("quiet"), 1, Location(modulesPath("quiet").c_str()));
    EXPECT_EQ(twice.version(), "2");  // a key given again keeps its first place
    // The list is flat, each key followed by its value.
    EXPECT_EQ(twice.getProperties(),
              (std::vector<String>{String("version"), String("2"), String("type"), String("t")}));
}

struct ProjectModulesTest : ModulesTest {
    // The selection has to be written before the world exists, so the installation's path is put
    // together by hand from the temporary directory and the process number. It must stay equal to
    // the path that CustomizeWorld uses, or quiet would name a directory the installation never
    // named.
    ProjectModulesTest()
        : ModulesTest("alone\\nmoved||" + (std::filesystem::temp_directory_path()).string() + "\\nquiet|on|" +
                      (std::filesystem::temp_directory_path() / "pim-customize-q5-").string() +
                      std::to_string(getpid()) + "/elsewhere/moved\\n")
    {}
};

TEST_F(ProjectModulesTest, ALevelMayNameOnlyTheInstallationsModulesOrDirectoriesNamedBelowIt)
{
    // Naming this directory here is what later allows the level to use it for quiet.
    world.write("etc/modules.modules", "alone\nmoved||" + (world.installation / "elsewhere" / "moved").string() + "\n");
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    CountingModuleHandler modules;
    modules.load();
    const std::string before = names(modules.selected());
    TclObject *alone = modules.getModuleSpec(String("alone"));
    ASSERT_NE(alone, nullptr);
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
    EXPECT_EQ(modules.setCurrentContext(), 0);
    EXPECT_EQ(pendingNumbers(), std::vector<int>{});
    // "moved" from the level names the temporary directory: refused, the earlier one stays;
    // "quiet" names the directory the installation named for "moved": allowed.
    EXPECT_EQ(names(modules.selected()), "alone moved quiet");
    EXPECT_EQ(names(modules.newlySelected()), "quiet");
    EXPECT_EQ(names(modules.newlyDeselected()), "");
    // One warning, for the refused path of moved; the refusal does not take the module out of the
    // selection.
    ASSERT_EQ(modules.warnings().size(), 1u);
    EXPECT_NE(std::string(modules.warnings()[0].view()).find("level 1"), std::string::npos);
    EXPECT_EQ(before, "alone moved");
    // One event for the load and one for the move to billing.
    EXPECT_EQ(modules.changes, 2);
    EXPECT_EQ(modules.setCurrentContext(), 0);  // the same position changes nothing
    EXPECT_EQ(modules.changes, 2);
    ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
    EXPECT_EQ(modules.setCurrentContext(), 0);
    EXPECT_EQ(names(modules.newlyDeselected()), "quiet");
    EXPECT_NE(modules.getModuleSpec(String("quiet")), nullptr);  // until the next evaluation
    // The specification of a deselected module is kept for one round, so that newlyDeselected()
    // can still hand it out; this evaluation lets it go.
    modules.evaluate(1);
    EXPECT_EQ(modules.getModuleSpec(String("quiet")), nullptr);
}

TEST_F(ModulesTest, TheSameModuleAtAnotherPathIsReplacedAndReportedBothWays)
{
    world.write("etc/modules.modules", "moved\n");
    // The user's selection is read over the installation's, so the module is expected at the path
    // given here.
    world.writeHome("dudoz/modules.modules", "moved||" + (world.installation / "elsewhere" / "moved").string() + "\n");
    ModuleHandler modules;
    modules.load();
    ASSERT_EQ(names(modules.selected()), "moved");
    EXPECT_NE(std::string(ModuleHandler::specsOf(modules.selected())[0]->path().view()).find("elsewhere"),
              std::string::npos);
    // Without a path the module falls back to its directory under modules.
    EXPECT_EQ(modules.readSelectionText("moved\n", 1), 0);
    modules.evaluate(1);
    // The name is the same before and after, so comparing names alone would report no change; the
    // path makes it another module, one leaving and one arriving.
    EXPECT_EQ(names(modules.newlyDeselected()), "moved");
    EXPECT_EQ(names(modules.newlySelected()), "moved");
    EXPECT_EQ(std::string(ModuleHandler::specsOf(modules.selected())[0]->path().view()), modulesPath("moved"));
}

}  // namespace
}  // namespace pim
