/*
 * Checks how the debug settings are parsed, where debug output goes, how headings are laid out and
 * what a timer writes. The fixture builds a debug object from a configuration made for the purpose
 * and catches what the constructor writes to std::cerr, so tests can compare warnings as text. The
 * timer test installs its object as the current one and removes it again.
 */
#include "foundation/customdebug.h"
#include "foundation/configuration/q5fileenvironment.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace pim;

namespace {

// A configuration holding only the debug settings, and what the debug object warned about.
class DebugLog : public ::testing::Test {
protected:
    std::unique_ptr<CustomDebug> make(const char *debug, const char *log = nullptr)
    {
        Q5FileEnvironment config;
        if (debug) config.set("Q5_debug", debug, Q5Var::RW);
        if (log) config.set("Q5_debug_log", log, Q5Var::RW);
        // std::cerr is redirected only during construction. Its buffer must be put back, because
        // warnings_ dies with the fixture and std::cerr would be left writing to a destroyed
        // buffer.
        std::streambuf *saved = std::cerr.rdbuf(warnings_.rdbuf());
        auto made = std::make_unique<CustomDebug>(config);
        std::cerr.rdbuf(saved);
        return made;
    }

    std::string warnings() const { return warnings_.str(); }

    std::ostringstream warnings_;
};

TEST_F(DebugLog, LevelsOfCategoriesAndAll)
{
    // A category's own level wins over ALL, even when it is 0, and a later entry for the same
    // category replaces an earlier one. Without a digit the category is on even at level 9, and
    // asking for level 0 gives false. A ";RW" suffix is ignored, and "orb:" with no digit is a
    // name including its colon.
    struct Case {
        const char *setting;
        const char *category;
        int level;
        bool on;
    } cases[] = {
        {"orb:2", "orb", 1, true},        {"orb:2", "orb", 2, true},
        {"orb:2", "orb", 3, false},       {"orb:2", "gui", 1, false},
        {"orb:2", "orb", 0, false},       {"ALL:4 orb:1", "gui", 4, true},
        {"ALL:4 orb:1", "gui", 5, false}, {"ALL:4 orb:1", "orb", 2, false},
        {"Orb", "orb", 9, true},          {"orb;RW", "orb", 9, true},
        {"orb:0 ALL:3", "orb", 1, false}, {"gui orb:3 gui:1", "gui", 2, false},
        {"orb:", "orb:", 9, true},        {"", "orb", 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(make(c.setting)->isOn(c.category, c.level), c.on) << c.setting << " " << c.category << " " << c.level;
    EXPECT_EQ(warnings(), "");
}

TEST_F(DebugLog, SyntaxErrorsWarnAndKeepWhatCameBefore)
{
    // Two digits or a letter after the colon are errors; the entry before them stays in force and
    // the faulty one has no effect.
    for (const char *setting : {"orb:3 gui:12", "orb:3 gui:x"}) {
        // The buffer collects across the loop, so it is emptied for the exact comparison below.
        warnings_.str("");
        auto debug = make(setting);
        EXPECT_TRUE(debug->isOn("orb", 3)) << setting;
        EXPECT_FALSE(debug->isOn("gui", 1)) << setting;
        EXPECT_EQ(warnings(), "WARNING: Syntax error in the debug setting 'Q5_debug': use "
                              "category[:digit] separated by single blanks.\n");
    }
}

TEST_F(DebugLog, OutputGoesWhereItIsWanted)
{
    std::ostringstream out;
    auto debug = make("orb:2");
    debug->setStream(&out);
    debug->stream("orb", 2) << "wanted\n";
    debug->stream("orb", 3) << "unwanted\n";
    debug->stream("gui", 1) << "unwanted\n";
    EXPECT_EQ(out.str(), "wanted\n");
}

TEST_F(DebugLog, LogFileIsOpenedOnlyForAnOrdinaryCategory)
{
    std::string log = std::string(::testing::TempDir()) + "pim-debug.log";
    ::unlink(log.c_str());
    // ALL and FORMAT do not count as ordinary categories, so no file may appear although a log is
    // named.
    make("ALL:5 FORMAT:1", log.c_str());
    EXPECT_NE(::access(log.c_str(), F_OK), 0);

    {
        // The inner block destroys the debug object before the file is read back, so its output
        // has been written out. The ";RW" suffix is not part of the file name.
        auto debug = make("orb:1", (log + ";RW").c_str());
        EXPECT_EQ(&debug->logStream(), &debug->stream("orb", 1));
        debug->stream("orb", 1) << "into the file\n";
    }
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "into the file");
    ::unlink(log.c_str());

    // A log that cannot be opened costs a warning, and the output falls back to std::clog.
    auto failed = make("orb", "/nonexistent/dir/log");
    EXPECT_EQ(warnings(), "WARNING: Cannot write the file '/nonexistent/dir/log'.\n");
    EXPECT_EQ(&failed->stream("orb", 1), &std::clog);
}

TEST_F(DebugLog, Headings)
{
    // The name is put in capitals and padded to ten columns. FORMAT:1 also indents by two blanks
    // for each level above 1, so level 3 has four more than level 1. FORMAT:3 drops the padding,
    // and FORMAT without a digit gives the same heading.
    struct Case {
        const char *setting;
        int level;
        const char *heading;
    } cases[] = {
        {"orb", 2, "@ORB       2@ "},
        {"orb FORMAT:2", 2, "@ORB       2@ "},
        {"orb FORMAT:1", 3, "@ORB       3@     "},
        {"orb FORMAT:1", 1, "@ORB       1@ "},
        {"orb FORMAT:3", 2, "@ORB2@ "},
        {"orb FORMAT", 2, "@ORB2@ "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(std::string(make(c.setting)->heading("orb", c.level).text()), c.heading) << c.setting;
}

TEST_F(DebugLog, TimerWritesItsLinesWhenOn)
{
    std::ostringstream out;
    // The timers are given no debug object, so the one they write through has to be installed as
    // current.
    CustomDebug::setCurrent(make("timing:1"));
    CustomDebug::current()->setStream(&out);
    {
        DebugTimer timer("timing", 1, "load");
        timer.lap();
        timer.finish();
        EXPECT_FALSE(timer.isOn());
        // Level 2 is above the setting of 1, so this timer adds nothing and exactly three lines
        // are expected.
        DebugTimer off("timing", 2, "quiet");
        off.lap();
        off.finish();
    }
    // The installed object points to the local stream out, so it is removed before that stream
    // goes.
    CustomDebug::setCurrent(nullptr);
    std::istringstream lines(out.str());
    std::string start, lap, finish, rest;
    std::getline(lines, start);
    std::getline(lines, lap);
    std::getline(lines, finish);
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(start, "@TIMING    1@ load");
    // Measured times vary between runs, so only the fixed parts of the line are compared.
    EXPECT_EQ(lap.substr(0, 31), "@TIMING    1@ load elapsed    1");
    EXPECT_EQ(lap.substr(31, 2), ": ");
    EXPECT_EQ(lap.substr(lap.size() - 6, 2), " 0");
    EXPECT_EQ(finish.substr(0, 33), "@TIMING    1@ load elapsed time: ");
}

}  // namespace
