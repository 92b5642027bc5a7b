/*
 * Checks the order in which the Tab key visits elements, by asking for the name of the next stop
 * from a given parent and element. Passing null as the element starts a fresh walk in that parent,
 * and "none" stands for no stop at all. The fixtures build small trees whose construction order is
 * the tab order, and later tests hide a row, leave out the stops or wrap inside a main window.
 */
#include "gui/kernel/tabsearch.h"

#include "gui/tests/fixtureelements.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// A dialog holding: a, row1 {b, c}, row2 {d}, e (not a tab stop).
struct NestedDialog {
    FixtureParent top;
    FixtureElement a{&top, "a"};
    FixtureContainer row1{&top, "row1"};
    FixtureElement b{&row1, "b"}, c{&row1, "c"};
    FixtureContainer row2{&top, "row2"};
    FixtureElement d{&row2, "d"};
    FixtureElement e{&top, "e", false};
};

TEST(TabSearch, WalksTheTreeDepthFirstAndWrapsAtTheTop)
{
    NestedDialog dialog;
    EXPECT_EQ(nextTabStopName(&dialog.top, nullptr, false), "a");
    // c ends row1, so the walk climbs to the top and goes down into row2. From d it passes e,
    // which is no stop, and wraps to a.
    EXPECT_EQ(nextTabStopName(&dialog.row1, &dialog.c, false), "d");
    EXPECT_EQ(nextTabStopName(&dialog.row2, &dialog.d, false), "a");
    EXPECT_EQ(nextTabStopName(&dialog.top, &dialog.a, true), "d");
    EXPECT_EQ(nextTabStopName(&dialog.row1, &dialog.b, true), "a");
    EXPECT_EQ(nextTabStopName(&dialog.top, nullptr, true), "d");
}

TEST(TabSearch, SkipsAHiddenOrDisabledRowWhole)
{
    NestedDialog dialog;
    // Only the row is hidden; b and c themselves are left as they were, yet both must be passed
    // over in either direction.
    dialog.row1.shown = false;
    EXPECT_EQ(nextTabStopName(&dialog.top, &dialog.a, false), "d");
    EXPECT_EQ(nextTabStopName(&dialog.row2, &dialog.d, true), "a");
}

TEST(TabSearch, ASingleStopAnswersItselfBothWays)
{
    FixtureParent top;
    FixtureElement only(&top, "only");
    FixtureElement label(&top, "label", false);
    EXPECT_EQ(nextTabStopName(&top, &only, false), "only");
    EXPECT_EQ(nextTabStopName(&top, &only, true), "only");
}

TEST(TabSearch, NoStopAnywhereGivesNoneEveryTime)
{
    FixtureParent top;
    FixtureContainer row(&top, "row");
    FixtureElement label(&row, "label", false);
    EXPECT_EQ(nextTabStopName(&top, nullptr, false), "none");
    // Asked twice, because a failed search must leave nothing behind that changes the next answer.
    EXPECT_EQ(nextTabStopName(&top, nullptr, false), "none");
    EXPECT_EQ(nextTabStopName(&row, &label, true), "none");
}

TEST(TabSearch, AMainWindowWrapsToItsClient)
{
    FixtureMainWindow window;
    FixtureElement before(&window, "toolbutton");
    FixtureContainer client(&window, "client");
    FixtureElement x(&client, "x"), y(&client, "y");
    window.client = &client;
    EXPECT_EQ(nextTabStopName(&window, nullptr, false), "toolbutton");
    // Forward from the last stop the walk wraps to the start of the client, not to the tool button
    // before it. Going backward from x still reaches the tool button, and from there it wraps to
    // the client's end.
    EXPECT_EQ(nextTabStopName(&client, &y, false), "x");
    EXPECT_EQ(nextTabStopName(&client, &x, true), "toolbutton");
    EXPECT_EQ(nextTabStopName(&window, &before, true), "y");

    FixtureMainWindow plain;
    // Here the client is a stop itself rather than a container, so wrapping to it gives the
    // element the walk came from.
    FixtureElement single(&plain, "single");
    plain.client = &single;
    EXPECT_EQ(nextTabStopName(&plain, &single, false), "single");

    FixtureMainWindow empty;
    FixtureElement lonely(&empty, "lonely");
    // No client is set on this window, so there is nothing to wrap to, and even the stop the walk
    // started from is not given.
    EXPECT_EQ(nextTabStopName(&empty, &lonely, false), "none");
}

}  // namespace
}  // namespace pim
