/*
 * Checks the configuration variables from loading to saving, and the search for installation
 * files. Values start from built-in defaults and are then replaced in turn by the process
 * environment, the installation's file and the user's file, as far as each variable's mode (RW, PW
 * or RO) allows. A change made by set reaches the merged values, the user part and the process
 * environment, and save writes the user's file. Process variables set along the way have to be
 * removed again, or a later load would pick them up.
 */
#include "foundation/configuration/environ.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/q5ubenvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace pim;

namespace {

std::string readText(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string &path, const std::string &text)
{
    std::ofstream(path) << text;
}

// An installation directory and a user file of the test's own, named through the process
// environment as the program finds them; what the test changed there is put back afterwards.
class Configuration : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pim-config-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ::mkdir((dir_ + "/etc").c_str(), 0700);
        installFile_ = dir_ + "/etc/q5env.q5env";
        userFile_ = dir_ + "/user.txt";
        for (const char *name : {"Q5_HOME", "QUILL5USERENV", "Q5_ZOOM", "Q5_EDITOR"}) {
            const char *value = Environ::get(name);
            // An empty text marks a variable that was not set, and TearDown unsets it instead of
            // writing an empty value.
            saved_.emplace_back(name, value ? value : "");
        }
        Environ::set("Q5_HOME", dir_.c_str());
        Environ::set("QUILL5USERENV", userFile_.c_str());
        Environ::unset("Q5_ZOOM");
    }

    void TearDown() override
    {
        for (auto &[name, value] : saved_) {
            if (value.empty())
                Environ::unset(name.c_str());
            else
                Environ::set(name.c_str(), value.c_str());
        }
        std::system(("rm -rf " + dir_).c_str());
    }

    std::unique_ptr<Q5UBEnvironment> loaded()
    {
        // Each call builds a new environment from the files and process variables as they are at
        // that moment, so a test rewrites a file and loads again to see the effect.
        auto environment = std::make_unique<Q5UBEnvironment>();
        environment->load();
        return environment;
    }

    static std::string value(Q5Environment &environment, const char *name)
    {
        Q5Var *var = environment.find(name);
        // The marker keeps a variable that does not exist apart from one whose value is empty,
        // such as Q5_hidden_flows.
        return var ? var->value().text() : "<none>";
    }

    std::string dir_, installFile_, userFile_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(Configuration, DefaultsAreLoadedWithQualifiedVariants)
{
    auto env = loaded();
    EXPECT_EQ(value(*env, "Q5_zoom"), "1.0");
    EXPECT_EQ(value(*env, "Q5_hidden_flows"), "");
    EXPECT_EQ(value(*env, "Q5_HOME"), dir_);
    // A name can hold a value per qualifier: vb has its own font, while cad gets the same text as
    // the empty qualifier.
    EXPECT_STREQ(env->find("Q5_font", "vb")->value().text(), "Times New Roman-italics-15-0");
    EXPECT_STREQ(env->find("Q5_font", "cad")->value().text(), "Courier New-normal-16-0");
    EXPECT_STREQ(env->find("Q5_font", "")->value().text(), "Courier New-normal-16-0");
    EXPECT_STREQ(env->find("Q5_show_visibility", "ObjectDesign")->value().text(), "1");
    EXPECT_EQ(env->find("Q5_no_such", "vb"), nullptr);
    EXPECT_EQ(env->find("Q5_zoom")->mode(), Q5Var::RW);
}

TEST_F(Configuration, LaterSourcesReplaceOnlyWritableVariables)
{
    Environ::set("Q5_ZOOM", "2.0");
    EXPECT_EQ(value(*loaded(), "Q5_zoom"), "2.0");

    // The file is read after the process environment, so its 3.0 replaces the writable 2.0 set
    // above; the same file loses further down once the process value carries RO.
    writeText(installFile_, "Q5_zoom=3.0\nQ5_grid_delta = 20; PW\nQ5_fg=#1#1#1;RO\n");
    EXPECT_EQ(value(*loaded(), "Q5_zoom"), "3.0");

    Environ::set("Q5_ZOOM", "2.0;RO");
    auto env = loaded();
    EXPECT_EQ(value(*env, "Q5_zoom"), "2.0");
    EXPECT_EQ(env->find("Q5_zoom")->mode(), Q5Var::RO);

    // The user's file: replaces RW, not PW (a file value) and not RO.
    writeText(userFile_, "Q5_grid_delta=8\nQ5_fg=#2#2#2\nQ5_bg=#9#9#9\n");
    env = loaded();
    EXPECT_EQ(value(*env, "Q5_grid_delta"), "20");
    EXPECT_EQ(value(*env, "Q5_fg"), "#1#1#1");
    EXPECT_EQ(value(*env, "Q5_bg"), "#9#9#9");

    // A PW value in the user's file does replace a PW base value.
    writeText(userFile_, "Q5_grid_delta=8;PW\n");
    EXPECT_EQ(value(*loaded(), "Q5_grid_delta"), "8");
}

TEST_F(Configuration, EnvironmentFileLines)
{
    // Blanks after the equals sign and at the line's end are dropped, but a blank before the
    // semicolon belongs to the value, so the editor is "vi " with mode PW. A missing or unknown
    // mode becomes RW. A line needs a name that begins with Q5_ and an equals sign; the last line
    // counts even without a newline.
    writeText(installFile_, "Q5_EDITOR = vi ; PW\n"
                            "Q5_nomode = a b ;\n"
                            "Q5_oddmode = v;XX\n"
                            "  Q5_spaced  =  inner  blanks  \n"
                            "# Q5_comment=1\n"
                            "% Q5_percent=1\n"
                            "Q5_noequals 1\n"
                            "1Q5_digit=1\n"
                            "Q5=short\n"
                            "OTHER=1\n"
                            "Q5_long=" +
                                std::string(600, 'x') +
                                "\n"
                                "Q5_last=x");
    auto env = loaded();
    EXPECT_EQ(value(*env, "Q5_editor"), "vi ");
    EXPECT_EQ(env->find("Q5_editor")->mode(), Q5Var::PW);
    EXPECT_EQ(value(*env, "Q5_nomode"), "a b ");
    EXPECT_EQ(env->find("Q5_nomode")->mode(), Q5Var::RW);
    EXPECT_EQ(env->find("Q5_oddmode")->mode(), Q5Var::RW);
    EXPECT_EQ(value(*env, "Q5_spaced"), "inner  blanks");
    EXPECT_EQ(value(*env, "Q5_last"), "x");
    // A long line is one definition, never several.
    EXPECT_EQ(value(*env, "Q5_long"), std::string(600, 'x'));
    for (const char *absent : {"Q5_comment", "Q5_percent", "Q5_noequals", "1Q5_digit", "Q5", "OTHER"})
        EXPECT_EQ(env->find(absent), nullptr) << absent;
}

TEST(ConfigurationNames, OnlyTheNameOfAConfigurationVariableIsLowered)
{
    // Lowering starts after an exact "Q5_" with a capital Q and stops at an equals sign, so Vi in
    // "Q5_EDITOR=Vi" keeps its capital and PATH is untouched.
    const char *const cases[][2] = {
        {"Q5_debug", "Q5_debug"},
        {"Q5_abC_De", "Q5_abc_de"},
        {"Q5_EDITOR=Vi", "Q5_editor=Vi"},
        {"Q5_ed=Vi", "Q5_ed=Vi"},
        {"Q5_", "Q5_"},
        {"PATH", "PATH"},
        {"q5_Other", "q5_Other"},
        {"Q5_A", "Q5_a"},
    };
    for (const auto &[name, normal] : cases)
        EXPECT_STREQ(Q5Environment::normalName(String(name)).text(), normal) << name;
}

TEST_F(Configuration, SetReachesUserPartAndProcessEnvironment)
{
    writeText(installFile_, "Q5_fg=#1#1#1;RO\n");
    auto env = loaded();
    EXPECT_EQ(env->set("Q5_editor", "gedit", Q5Var::RW), 0);
    EXPECT_EQ(value(*env, "Q5_editor"), "gedit");
    EXPECT_EQ(value(env->userPart(), "Q5_editor"), "gedit");
    // The process variable has the name in capitals and the mode after a semicolon, so a later
    // load regains both the value and the mode.
    EXPECT_STREQ(Environ::get("Q5_EDITOR"), "gedit;RW");
    EXPECT_TRUE(env->find("Q5_editor")->changed());

    // Read-only variables refuse, and nothing changes anywhere.
    EXPECT_EQ(env->set("Q5_fg", "#3#3#3", Q5Var::RW), -1);
    EXPECT_EQ(value(*env, "Q5_fg"), "#1#1#1");
    EXPECT_EQ(env->userPart().find("Q5_fg"), nullptr);
    EXPECT_EQ(Environ::get("Q5_FG"), nullptr);

    EXPECT_EQ(env->setInt("Q5_grid_delta", "cad", 12, Q5Var::PW), 0);
    EXPECT_EQ(env->find("Q5_grid_delta", "cad")->intValue(), 12);
    // The qualifier follows the name after two underscores. The fixture does not save this
    // variable, so the test unsets it itself.
    EXPECT_STREQ(Environ::get("Q5_GRID_DELTA__CAD"), "12;PW");
    Environ::unset("Q5_GRID_DELTA__CAD");

    // What the program wrote into the process environment reads back with its mode.
    Environ::set("Q5_ZOOM", "2.5;PW");
    writeText(installFile_, "Q5_zoom=9\n");
    auto again = loaded();
    EXPECT_EQ(value(*again, "Q5_zoom"), "2.5");
    EXPECT_EQ(again->find("Q5_zoom")->mode(), Q5Var::PW);
}

TEST_F(Configuration, CommandLineArgumentsBeforeTheSeparatorArePermittedWrites)
{
    auto env = loaded();
    // The static applyArguments works on the current environment, which must be this one during
    // the call; the former one is put back before env is destroyed, so no pointer to it stays
    // behind.
    Q5Environment *previous = Q5Environment::setCurrent(env.get());
    const char *words[] = {"pim",          "+Q5_grid_visible", "-b", "gui",           "-Q5_toolbar",
                           "-Q5_zoom=4.0", "script.tcl",       "--", "-Q5_fg=#7#7#7", "+Q5_x"};
    std::vector<char *> argv;
    for (const char *w : words) argv.push_back(const_cast<char *>(w));
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;

    // A plus sign sets 1, a minus sign 0, and a minus with an equals sign the given text. The
    // three settings are taken out and the rest moved up, so 10 words become 7 with the null
    // pointer still behind them. Settings after "--" are not applied, which leaves Q5_fg at its
    // default.
    EXPECT_EQ(Q5Environment::applyArguments(argc, argv.data()), 3);
    Q5Environment::setCurrent(previous);

    std::vector<std::string> rest(argv.begin(), argv.begin() + argc);
    EXPECT_EQ(rest, (std::vector<std::string>{"pim", "-b", "gui", "script.tcl", "--", "-Q5_fg=#7#7#7", "+Q5_x"}));
    EXPECT_EQ(argv[argc], nullptr);
    EXPECT_EQ(value(*env, "Q5_grid_visible"), "1");
    EXPECT_EQ(value(*env, "Q5_toolbar"), "0");
    EXPECT_EQ(value(*env, "Q5_zoom"), "4.0");
    EXPECT_EQ(env->find("Q5_zoom")->mode(), Q5Var::PW);
    EXPECT_EQ(value(*env, "Q5_fg"), "#0#0#0");
    for (const char *name : {"Q5_GRID_VISIBLE", "Q5_TOOLBAR", "Q5_ZOOM"}) Environ::unset(name);
}

TEST_F(Configuration, SaveWritesChangesWithTheirModesButNotCommandLineSettings)
{
    writeText(userFile_, "Q5_keep=file;RO\nQ5_editor=old;PW\nQ5_other=x\n");
    auto env = loaded();
    Q5Environment *previous = Q5Environment::setCurrent(env.get());
    // One setting from the command line is left alone and the other is set again below:
    // Q5_grid_delta must be absent from the saved file, while Q5_toolbar must appear.
    char program[] = "pim", argument[] = "-Q5_grid_delta=4", toolbar[] = "-Q5_toolbar";
    char *argv[] = {program, argument, toolbar, nullptr};
    int argc = 3;
    Q5Environment::applyArguments(argc, argv);
    Q5Environment::setCurrent(previous);

    EXPECT_EQ(env->set("Q5_editor", "gedit", Q5Var::RW), 0);
    EXPECT_EQ(env->set("Q5_zoom", "2.0", Q5Var::PW), 0);
    EXPECT_EQ(env->set("Q5_keep", "program", Q5Var::RW), -1);
    // Set again by the program after the command line: an ordinary change.
    EXPECT_EQ(env->set("Q5_toolbar", "1", Q5Var::PW), 0);
    EXPECT_EQ(env->save(), 0);

    // The file is sorted by name and states each mode, even the RW which Q5_other had left out.
    // Q5_keep refused the change and keeps its old value.
    EXPECT_EQ(readText(userFile_), "Q5_editor=gedit;RW\n"
                                   "Q5_keep=file;RO\n"
                                   "Q5_other=x;RW\n"
                                   "Q5_toolbar=1;PW\n"
                                   "Q5_zoom=2.0;PW\n");
    // Saving twice changes nothing, and what was saved loads back with its modes.
    EXPECT_EQ(env->save(), 0);
    // The five lines have 19 + 16 + 14 + 16 + 15 = 80 bytes, newlines included.
    EXPECT_EQ(readText(userFile_).size(), 80u);
    // The process environment holds this run's settings; without them the file tells.
    for (const char *name : {"Q5_GRID_DELTA", "Q5_TOOLBAR", "Q5_ZOOM", "Q5_EDITOR"}) Environ::unset(name);
    auto reloaded = loaded();
    EXPECT_EQ(reloaded->find("Q5_zoom")->mode(), Q5Var::PW);
    EXPECT_EQ(value(*reloaded, "Q5_zoom"), "2.0");
    EXPECT_EQ(value(*reloaded, "Q5_grid_delta"), "16");
}

TEST_F(Configuration, SaveFailsWhenTheUserFileCannotBeWritten)
{
    Environ::set("QUILL5USERENV", (dir_ + "/missing/dir/user.txt").c_str());
    auto env = loaded();
    env->set("Q5_zoom", "2.0", Q5Var::PW);
    EXPECT_EQ(env->save(), -1);
    Environ::unset("Q5_ZOOM");
}

TEST_F(Configuration, CopiesAreIndependent)
{
    auto env = loaded();
    // The copy has its own merged values and its own user part; the process environment is shared,
    // which is why Q5_ZOOM is unset at the end.
    Q5UBEnvironment copy(*env);
    copy.set("Q5_zoom", "5.0", Q5Var::PW);
    EXPECT_EQ(value(copy, "Q5_zoom"), "5.0");
    EXPECT_EQ(value(*env, "Q5_zoom"), "1.0");
    EXPECT_EQ(value(copy.userPart(), "Q5_zoom"), "5.0");
    EXPECT_EQ(env->userPart().find("Q5_zoom"), nullptr);
    Environ::unset("Q5_ZOOM");
}

TEST_F(Configuration, InstallationFilesAreSearchedInTheHomesInOrder)
{
    std::string a = dir_ + "/a", b = dir_ + "/b";
    for (const std::string &d : {a, a + "/tcl", b, b + "/tcl"}) ::mkdir(d.c_str(), 0700);
    writeText(b + "/tcl/x.tcl", "");
    VtList<Location> homes;
    Location la(a.c_str()), lb(b.c_str());
    homes.append(&la);
    homes.append(&lb);
    Q5_PathName::setHomes(homes);
    Q5_PathName::flushCache();

    Q5_TclName found("x", "tcl");
    EXPECT_TRUE(found.found());
    EXPECT_EQ(std::string(found.path()), b + "/tcl/x.tcl");

    // Added after its directory was listed: found only once the cache is flushed.
    writeText(a + "/tcl/x.tcl", "");
    // The listing of a/tcl from the first search is still in use, so the new file there is not
    // seen and the one in b is returned.
    EXPECT_EQ(std::string(Q5_TclName("x", "tcl").path()), b + "/tcl/x.tcl");
    Q5_PathName::flushCache();
    EXPECT_EQ(std::string(Q5_TclName("x", "tcl").path()), a + "/tcl/x.tcl");

    Q5_TclName missing("y", "tcl");
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(std::string(missing.path()), "tcl/y.tcl");

    // The homes and the cache outlive the test, while its directories are removed by TearDown.
    Q5_PathName::setHomes(VtList<Location>());
    Q5_PathName::flushCache();
}

}  // namespace
