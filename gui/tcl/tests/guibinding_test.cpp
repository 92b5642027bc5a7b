/*
 * Drives the Tcl classes as a script would: the tests build a small window tree with evalScript,
 * then compare the strings that come back, either a result or "error: " and its message. Parents
 * are made before their children because creation looks the parent up by path. The two table tests
 * match through fits, which leaves the wording under a star open. One test also fires an event
 * directly on the toolkit control behind a path.
 */
#include "gui/tcl/kernel/guibinding.h"

#include "gui/tcl/tests/fixtureelement.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// Whether the text fits the pattern, in which each "*" stands for any run of characters.
bool fits(const std::string &text, const std::string &pattern)
{
    std::size_t star = pattern.find('*');
    if (star == std::string::npos) return text == pattern;
    // The text before the first star must match exactly; a shorter text compares unequal here, so
    // the loop starts within the text.
    if (text.compare(0, star, pattern, 0, star) != 0) return false;
    std::string rest = pattern.substr(star + 1);
    // Tries each length the star could cover, the empty run included. With "error: 12" and "error:
    // *" the star is at 7 and the rest is empty, so 7 and 8 fail and 9, the text's end, fits.
    for (std::size_t from = star; from <= text.size(); ++from)
        if (fits(text.substr(from), rest)) return true;
    return false;
}

TEST(GuiBinding, CreatorsReportTheirFailuresInOrder)
{
    evalScript("MainWindow new .main; DlgRow new .main.row");
    // The cases run in order on one tree: .main.row.y is made by one and read by the next. The two
    // with a surplus argument show which check comes first: under the missing .none the error is
    // 210036, under .main.row it is 210023.
    struct {
        const char *script;
        const char *expected;
    } cases[] = {
        {"FixtureElement new", "error: ERROR [210051]: *"},
        {"FixtureElement new main", "error: ERROR [210052]: *'main'*"},
        {"MainWindow new .a.b", "error: ERROR [210052]: *'.a.b'*"},
        {"FixtureElement new .none.x", "error: ERROR [210036]: There is no object named '.none'."},
        {"FixtureElement new .main.row.f.g", "error: ERROR [210036]: *'.main.row.f'*"},
        {"Object new .list; FixtureElement new .list.x",
         "error: ERROR [210037]: The object '.list' is not of the class 'GuiParent'."},
        {"FixtureElement new .none.x extra", "error: ERROR [210036]: *"},
        {"FixtureElement new .main.row.x extra", "error: ERROR [210023]: *'FixtureElement' 'new'*"},
        {"FixtureElement new .main.row.y -sensitive 0", ".main.row.y"},
        {".main.row.y sensitive", "0"},
        {"DlgElement new .main.row.z", "error: "},
    };
    for (const auto &entry : cases) {
        std::string got = evalScript(entry.script);
        EXPECT_TRUE(fits(got, entry.expected)) << entry.script << " gave " << got;
    }
    // The failed creations must leave no command behind.
    EXPECT_EQ(evalScript("info commands .main.row.*"), ".main.row.y");
}

TEST(GuiBinding, ConversionsOfElementMembers)
{
    evalScript("MainWindow new .main; DlgColumn new .main.c; FixtureElement new .main.c.f");
    // A member given an argument sets, without one it reads, and the last command's result is
    // compared. The rejected "maybe" leaves sensitive at 1, and "yes" reads back as 1.
    struct {
        const char *script;
        const char *expected;
    } cases[] = {
        {".main.c.f sensitive maybe", "error: ERROR [210048]: expected boolean value but got \"maybe\""},
        {".main.c.f sensitive", "1"},
        {".main.c.f sensitive 1 2", "error: ERROR [210023]: *'.main.c.f' 'sensitive'*"},
        {".main.c.f justification center", "error: ERROR [210054]: Bad value 'center': use FILLED, CENTER, *"},
        {".main.c.f justification CENTER; .main.c.f justification", "CENTER"},
        {".main.c.f horStretchFactor x", "error: ERROR [210048]: expected integer but got \"x\""},
        {".main.c.f horStretchFactor 7; .main.c.f horStretchFactor", "7"},
        {".main.c.f allowResize yes; .main.c.f allowResize", "1"},
        {".main.c.f name", "f"},
        {".main.c.f parent", ".main.c"},
        {".main.c parent", ".main"},
        {".main.c.f font {Courier New-bold-12-0}; .main.c.f font", "Courier New-bold-12-0"},
        {".main.c.f foreground #1#2#3; .main.c.f foreground", "#1#2#3"},
        {".main.c spaceType", "NONE"},
        {".main.c sizeEqual yes; .main.c sizeEqual", "1"},
        {".main.c spaceType even", "error: ERROR [210054]: *"},
        {".main title {A title}; .main title", "A title"},
        {".main cursor WORK; .main cursor", "WORK"},
        {".main cursor work", "error: ERROR [210054]: *"},
        {".main menuBar", ""},
        {".main guiReady", "0"},
    };
    for (const auto &entry : cases) {
        std::string got = evalScript(entry.script);
        EXPECT_TRUE(fits(got, entry.expected)) << entry.script << " gave " << got;
    }
}

TEST(GuiBinding, ChildSetAndIndexFollowTheLayoutOrder)
{
    evalScript("MainWindow new .main; DlgRow new .main.r; foreach n {a b c} {FixtureElement new .main.r.$n}");
    EXPECT_EQ(evalScript(".main.r childSet"), ".main.r.a .main.r.b .main.r.c");
    // Setting the index moves c to the front and shifts the others, so a b c becomes c a b.
    EXPECT_EQ(evalScript(".main.r.c index 0; .main.r.c index"), "0");
    EXPECT_EQ(evalScript(".main.r childSet"), ".main.r.c .main.r.a .main.r.b");
    EXPECT_EQ(evalScript(".main.r.a delete; .main.r childSet"), ".main.r.c .main.r.b");
    EXPECT_EQ(evalScript("info commands .main.r.a"), "");
}

TEST(GuiBinding, EventScriptsTakeThisAndMayDeleteTheirObject)
{
    evalScript("MainWindow new .main; DlgRow new .main.r; FixtureElement new .main.r.f");
    EXPECT_EQ(evalScript(".main.r.f activated {lappend ::fired %this; %this delete}; .main.r.f activated"),
              "lappend ::fired .main.r.f; .main.r.f delete");
    // The pointer is taken now because the path no longer resolves once the event script has
    // deleted the object.
    auto *control = toolkitPart<FixtureControl>(TclObject::find(".main.r.f", 0));
    ASSERT_NE(control, nullptr);
    control->activated();
    EXPECT_EQ(evalScript("set ::fired"), ".main.r.f");
    EXPECT_EQ(evalScript("info commands .main.r.f"), "");
    EXPECT_EQ(evalScript(".main.r childSet"), "");
    // The window goes with the loop, not inside the script; a deleted object fires no more.
    control->activated();
    // A second run of the script would have appended the path again and given two elements.
    EXPECT_EQ(evalScript("set ::fired"), ".main.r.f");
}

TEST(GuiBinding, AbstractClassesMakeNothing)
{
    evalScript("MainWindow new .main");
    for (const char *cls :
         {"GuiParent", "GuiElement", "DlgElement", "DlgContainer", "Dialog", "PopupDialog", "StandardDialog"}) {
        std::string script = std::string(cls) + " new .main.x";
        // The refusal has an empty message, so the prefix is the whole string.
        EXPECT_EQ(evalScript(script.c_str()), "error: ") << cls;
        EXPECT_EQ(evalScript("info commands .main.x"), "") << cls;
    }
}

}  // namespace
}  // namespace pim
