// The client context's customisation files, in temporary installation homes and from the test
// peer's custom levels: the level asked at each depth, every level number, the installation's
// locations, the messages of files found nowhere, temporary files that never stay, and a
// failed download that leaves its target as it was.

#include "repository/context/clientcontext.h"

#include "foundation/configuration/environ.h"
#include "foundation/configuration/q5_pathname.h"
#include "repository/context/tests/contextfixture.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::raisedTexts;
using testing::temporaryFilesOfThisProcess;
using wire::raisedNumbers;

// The userData of an entry ties it to the answer with the same number in remoteFiles: "setup" of
// billing has 71 and so reads "of the project". "broken" is listed at billing like a good file,
// but its answer 79 has "fail" set, so it can be found and still not be downloaded.
const char *const customFiles = R"("customFiles": [
    {"level": "billing", "name": "setup", "type": "cfg", "userData": 71},
    {"level": "cfg:2", "name": "setup", "type": "cfg", "userData": 72},
    {"level": "ph.Analysis", "name": "setup", "type": "cfg", "userData": 73},
    {"level": "ledger.Sub", "name": "setup", "type": "cfg", "userData": 74},
    {"level": "billing", "name": "broken", "type": "cfg", "userData": 79}])";
// Each level's text differs, so the bytes that arrive tell which level supplied the file.
const char *const remoteFiles = R"("services": {"files": [
    {"userData": 71, "class": "CustomFileVersion", "text": "of the project\n"},
    {"userData": 72, "class": "CustomFileVersion", "text": "of the configuration\n"},
    {"userData": 73, "class": "CustomFileVersion", "text": "of the phase\n"},
    {"userData": 74, "class": "CustomFileVersion", "text": "of the system\n"},
    {"userData": 79, "class": "CustomFileVersion", "fail": true}]})";

// A file that cannot be opened gives an empty string and no failure of its own, so a missing
// target shows up as a mismatch in the caller's comparison. Binary mode keeps the bytes as they
// are on disk.
std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An installation home with one file "thing.txt" in each of its six locations (its text names
// the location), searched before the source tree's installation (which has the messages).
struct CustomFilesTest : testing::ContextFixture {
    // The base fixture and the members, the context among them, are constructed before this body
    // runs. The homes are therefore exchanged under an existing context, and flushCache drops what
    // was looked up in the earlier ones.
    CustomFilesTest() : ContextFixture(customFiles, remoteFiles)
    {
        // The process number keeps test programs that run side by side out of each other's homes.
        home = std::filesystem::temp_directory_path() / ("pim-customfiles-" + std::to_string(getpid()));
        for (const char *location : {"bin", "bitmaps", "etc", "reports", "tcl", "templates"}) {
            // An ofstream creates no directories, so the location has to exist first; the first
            // round creates the home as well. The unnamed stream closes at the end of its
            // statement, which puts the text on disk before any search.
            std::filesystem::create_directories(home / location);
            std::ofstream(home / location / "thing.txt") << "from " << location << "\n";
        }
        VtList<Location> homes{0, -1};
        homes.append(new Location(home.c_str()));
        homes.append(new Location(Q5Environment::current()->find(String("Q5_home"))->value()));
        Q5_PathName::setHomes(homes);
        Q5_PathName::flushCache();
        // The locations were allocated here and the list is freed here, but only after setHomes
        // has been given it.
        homes.deleteAll();
        target = home / "target.out";
    }
    ~CustomFilesTest() override
    {
        // The homes are reset before the directory is removed, so that no later test in this
        // process searches a folder that is gone.
        Q5_PathName::setHomes(VtList<Location>{0, -1});
        Q5_PathName::flushCache();
        std::filesystem::remove_all(home);
    }

    // Asks a single level number, with no search through the others, and writes to the shared
    // target. The location is fixed to "etc"; the default type suits the "setup" files of the
    // levels.
    int fetchAt(int level, const char *name, const char *type = "cfg")
    {
        return context.downLoadCustomFileAt(level, String(name), String(type), String("etc"), PathName(target.c_str()));
    }

    std::filesystem::path home;
    std::filesystem::path target;
    // Declared last, the context is destroyed before the paths and before the base fixture.
    ClientContext context;
};

TEST_F(CustomFilesTest, TheLevelOfTheDepthIsAskedWithTheConfigurationFromThePhaseDown)
{
    // The three arrays run in parallel, indexed by the number of names in the path. Depth 3, for
    // example, is "/ACME/billing/cfg:2", asks a ConfigVersion and reads "of the configuration".
    const char *paths[] = {"",
                           "/ACME",
                           "/ACME/billing",
                           "/ACME/billing/cfg:2",
                           "/ACME/billing/cfg:2/ph.Analysis",
                           "/ACME/billing/cfg:2/ph.Analysis/ledger.Sub",
                           "/ACME/billing/cfg:2/ph.Analysis/ledger.Sub/a:b.cad"};
    // A null pointer marks a depth at which no request may go out. Depth 6 stands on a file below
    // the system version and still asks the system version.
    const char *asked[] = {nullptr,        nullptr,         "Project",      "ConfigVersion",
                           "PhaseVersion", "SystemVersion", "SystemVersion"};
    const char *found[] = {
        "", "", "of the project\n", "of the configuration\n", "of the phase\n", "of the system\n", "of the system\n"};
    for (int depth = 0; depth <= 6; ++depth) {
        ASSERT_EQ(context.setLevelPath(String(paths[depth])), 0) << paths[depth];
        // Counted after the path is set, so that only requests of the search itself make a
        // difference.
        const std::size_t before = requestsTo("CustomLevelVersion", 9).size();
        const CustomFileVersion version = context.searchCustomFile(String("setup"), String("cfg"));
        const std::vector<testing::LoggedRequest> searches = requestsTo("CustomLevelVersion", 9);
        if (!asked[depth]) {
            EXPECT_EQ(searches.size(), before) << depth;
            EXPECT_TRUE(version.isNull());
            // Skips the checks below, which need a logged request to look at.
            continue;
        }
        // Has to be an ASSERT, because back() on an empty list is undefined.
        ASSERT_EQ(searches.size(), before + 1) << depth;
        EXPECT_EQ(searches.back().field("targetClass"), asked[depth]) << depth;
        // The configuration version's identifier goes along from the phase version down.
        const bool withConfig = searches.back().field("args").find("436f6e66696756657273696f6e") != std::string::npos;
        // The log holds argument bytes as hexadecimal digits, hence the search for a digit string.
        // At depth 3 the configuration version is itself the target and is not repeated among the
        // arguments.
        EXPECT_EQ(withConfig, depth >= 4) << depth;
        String text;
        ASSERT_EQ(context.getCustomFileContents(String("setup"), String("cfg"), String("etc"), text), 0) << depth;
        EXPECT_EQ(std::string(text.view()), found[depth]) << depth;
    }
    // Depths 0 and 1, where the search finds nothing, must not raise anything either.
    EXPECT_TRUE(raisedNumbers().empty()) << ::testing::PrintToString(raisedTexts());
}

TEST_F(CustomFilesTest, EachLevelNumberHasItsPlace)
{
    // The path reaches down to a system version so that levels 2 to 5 each have an object to ask.
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing/cfg:2/ph.Analysis/ledger.Sub")), 0);
    const char *expected[] = {"from etc\n",     "from etc\n",     "of the project\n", "of the configuration\n",
                              "of the phase\n", "of the system\n"};
    for (int level = 0; level <= 5; ++level) {
        // Levels 0 and 1 are answered from the installation, which holds "thing.txt", the others
        // by the peer, which holds "setup.cfg". Level 1 thus gives "from etc" and level 4 "of the
        // phase".
        ASSERT_EQ(fetchAt(level, level < 2 ? "thing" : "setup", level < 2 ? "txt" : "cfg"), 0) << level;
        EXPECT_EQ(contentsOf(target), expected[level]) << level;
        EXPECT_EQ(context.customFileExistsAt(level, String(level < 2 ? "thing" : "setup"),
                                             String(level < 2 ? "txt" : "cfg"), String("etc")),
                  1)
            << level;
    }
    // Numbers outside 0 to 5 fail by their result alone; the check that follows shows that they
    // raise no message.
    for (int level : {6, 7, -1}) EXPECT_EQ(fetchAt(level, "setup"), -1) << level;
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(CustomFilesTest, TheInstallationsLocationsAndNoOther)
{
    for (const char *location : {"bin", "bitmaps", "etc", "reports", "tcl", "templates"}) {
        // All rounds write the same target, so a file left over from the previous location would
        // fail the comparison of the text.
        EXPECT_EQ(
            context.downLoadCustomFileAt(0, String("thing"), String("txt"), String(location), PathName(target.c_str())),
            0)
            << location;
        EXPECT_EQ(contentsOf(target), std::string("from ") + location + "\n");
        EXPECT_EQ(context.customFileExistsAt(1, String("thing"), String("txt"), String(location)), 1) << location;
    }
    // Checked before the unknown location is tried, so that the message below can only come from
    // that call.
    EXPECT_TRUE(raisedNumbers().empty());
    // An unknown location answers 0, as for a file that does not exist, and the raised message
    // carries the reason.
    EXPECT_EQ(context.customFileExistsAt(0, String("thing"), String("txt"), String("docs")), 0);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115021});
    EXPECT_EQ(raisedTexts().back(),
              "The installation has no directory of the kind 'docs' for the customisation file 'thing' of type 'txt'.");
}

TEST_F(CustomFilesTest, AFileFoundNowhereIsReportedAfterTheReasonsTheInstallationGave)
{
    // "etc" is a valid location, so only the final message is raised. With "docs" below, the
    // installation's 115021 comes first and 115020 after it.
    EXPECT_EQ(context.downLoadCustomFile(String("none"), String("cfg"), String("etc"), PathName(target.c_str())), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{115020});
    // Raised messages add up until they are cleared, and the next comparison is with the whole
    // list.
    ExceptionHandler::current()->clear();
    EXPECT_EQ(context.downLoadCustomFile(String("none"), String("cfg"), String("docs"), PathName(target.c_str())), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{115021, 115020}));
    ExceptionHandler::current()->clear();
    // Without asking the installation, nothing at depth 0 or 1 exists, and nobody is asked.
    EXPECT_EQ(context.customFileExists(String("thing"), String("txt"), String("etc"), 0), 0);
    EXPECT_EQ(context.customFileExists(String("thing"), String("txt"), String("etc"), 1), 1);
    // No level path was set in this test, so neither the failed downloads nor the existence checks
    // had a level to ask.
    EXPECT_TRUE(requestsTo("CustomLevelVersion", 9).empty());
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(CustomFilesTest, TemporaryFilesNeverStayAndAFailedDownloadKeepsTheTarget)
{
    ASSERT_EQ(context.setLevelPath(String("/ACME/billing")), 0);
    // A baseline is compared instead of zero, because the process may already have temporary files
    // for other reasons.
    const int before = temporaryFilesOfThisProcess();
    String text;
    // Three ways out are tried before the files are counted: a success, a name found nowhere, and
    // a file that is found but whose download fails.
    ASSERT_EQ(context.getCustomFileContents(String("setup"), String("cfg"), String("etc"), text), 0);
    EXPECT_EQ(context.getCustomFileContents(String("none"), String("cfg"), String("etc"), text), -1);
    EXPECT_EQ(context.getCustomFileContentsAt(2, String("broken"), String("cfg"), String("etc"), text), -1);
    EXPECT_EQ(temporaryFilesOfThisProcess(), before);
    ExceptionHandler::current()->clear();
    std::ofstream(target) << "kept bytes";
    // The owner may still write the target, so its permissions are no reason for the download to
    // fail.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(context.downLoadCustomFile(String("broken"), String("cfg"), String("etc"), PathName(target.c_str())), -1);
    // Only the last number is compared, as messages about the cause may come before it.
    EXPECT_EQ(raisedNumbers().back(), 115022);
    EXPECT_EQ(raisedTexts().back(), "Cannot fetch the customisation file 'broken' of type 'cfg'.");
    EXPECT_EQ(contentsOf(target), "kept bytes");
    EXPECT_EQ(temporaryFilesOfThisProcess(), before);
}

}  // namespace
}  // namespace pim
