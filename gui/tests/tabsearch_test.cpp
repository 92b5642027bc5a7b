#include "gui/kernel/tabsearch.h"

#include "gui/tests/fixtureelements.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

const char *nameOf(MsDlgElement *element)
{
    return element ? element->name().text() : "none";
}

std::string next(MsGuiParent *parent, MsDlgElement *from, bool backward)
{
    return nameOf(TabSearch::nextTabStop(parent, from, backward));
}

// A dialog holding: a, row1 {b, c}, row2 {d}, e (not a tab stop).
struct Dialog {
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
    Dialog dialog;
    EXPECT_EQ(next(&dialog.top, nullptr, false), "a");
    EXPECT_EQ(next(&dialog.row1, &dialog.c, false), "d");
    EXPECT_EQ(next(&dialog.row2, &dialog.d, false), "a");
    EXPECT_EQ(next(&dialog.top, &dialog.a, true), "d");
    EXPECT_EQ(next(&dialog.row1, &dialog.b, true), "a");
    EXPECT_EQ(next(&dialog.top, nullptr, true), "d");
}

TEST(TabSearch, SkipsAHiddenOrDisabledRowWhole)
{
    Dialog dialog;
    dialog.row1.shown = false;
    EXPECT_EQ(next(&dialog.top, &dialog.a, false), "d");
    EXPECT_EQ(next(&dialog.row2, &dialog.d, true), "a");
}

TEST(TabSearch, ASingleStopAnswersItselfBothWays)
{
    FixtureParent top;
    FixtureElement only(&top, "only");
    FixtureElement label(&top, "label", false);
    EXPECT_EQ(next(&top, &only, false), "only");
    EXPECT_EQ(next(&top, &only, true), "only");
}

TEST(TabSearch, NoStopAnywhereGivesNoneEveryTime)
{
    FixtureParent top;
    FixtureContainer row(&top, "row");
    FixtureElement label(&row, "label", false);
    EXPECT_EQ(next(&top, nullptr, false), "none");
    EXPECT_EQ(next(&top, nullptr, false), "none");
    EXPECT_EQ(next(&row, &label, true), "none");
}

TEST(TabSearch, AMainWindowWrapsToItsClient)
{
    FixtureMainWindow window;
    FixtureElement before(&window, "toolbutton");
    FixtureContainer client(&window, "client");
    FixtureElement x(&client, "x"), y(&client, "y");
    window.client = &client;
    EXPECT_EQ(next(&window, nullptr, false), "toolbutton");
    EXPECT_EQ(next(&client, &y, false), "x");
    EXPECT_EQ(next(&client, &x, true), "toolbutton");
    EXPECT_EQ(next(&window, &before, true), "y");

    FixtureMainWindow plain;
    FixtureElement single(&plain, "single");
    plain.client = &single;
    EXPECT_EQ(next(&plain, &single, false), "single");

    FixtureMainWindow empty;
    FixtureElement lonely(&empty, "lonely");
    EXPECT_EQ(next(&empty, &lonely, false), "none");
}

}  // namespace
}  // namespace pim
