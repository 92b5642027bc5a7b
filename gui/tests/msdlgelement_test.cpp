/*
 * Checks the elements and their parents without showing a window: control ids, sizes, the order
 * and lifetime of children, and fonts. Elements join a parent in their constructor and leave it in
 * their destructor, so a test builds its tree by declaring locals. The id counter and the font
 * cache are shared by the whole process, so the tests compare them with a value read beforehand.
 * Tests that make fonts call testApplication() first, since Qt needs an application object for
 * them.
 */
#include "gui/kernel/msdlgelement.h"

#include "gui/kernel/guimetrics.h"
#include "gui/tests/fixtureelements.h"
#include "gui/tests/testapplication.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// Joins the names in child order, so with one-letter names a string such as "BACD" shows the whole
// order at once.
std::string childNames(const MsGuiParent &parent)
{
    std::string names;
    for (MsDlgElement *child : parent.children()) names += child->name().text();
    return names;
}

// The ids count on through the process, which may run the program's other tests first.
TEST(MsDlgElement, ControlIdsCountFrom100WhateverTheClass)
{
    FixtureParent parent;
    // Reading the next id does not use it up: first gets this same id, and the two elements move
    // the counter on by exactly 2.
    const int id = MsDlgElement::nextControlId();
    EXPECT_GE(id, 100);
    FixtureElement first(&parent, "a");
    FixtureContainer second(&parent, "b");
    EXPECT_EQ(first.controlId(), id);
    EXPECT_EQ(second.controlId(), id + 1);
    EXPECT_EQ(MsDlgElement::nextControlId(), id + 2);
}

TEST(MsDlgElement, SetSizeMarksTheParentOnlyWhenTheSizeChanges)
{
    FixtureParent parent;
    FixtureElement element(&parent, "a");
    // Adding the element may have set the flag already, so it is cleared to let the next check see
    // only what setSize() does.
    parent.setLayoutNeeded(false);
    // The new element already has size 0 x 0, so this is no change.
    element.setSize(0, 0);
    EXPECT_FALSE(parent.layoutNeeded());
    element.setSize(20, 10);
    EXPECT_TRUE(parent.layoutNeeded());
    parent.setLayoutNeeded(false);
    element.setSize(20, 10);
    EXPECT_FALSE(parent.layoutNeeded());
    EXPECT_EQ(element.naturalWidth(), 20);
}

TEST(MsDlgElement, SensitivityIsStoredUntilSetUp)
{
    FixtureParent parent;
    FixtureElement element(&parent, "a");
    element.setSensitive(false);
    EXPECT_FALSE(element.isSensitive());
}

TEST(MsGuiParent, MoveChildClipsPositionsAndNeverLosesTheElement)
{
    // The position counts in the list as it was before the move, and the element goes in front of
    // the child there. A to 2 lands before C, giving BACD; A to 3 lands before D, giving BCAD.
    // Positions outside the list are clipped: -1 acts as 0 and 99 as the end. The return value is
    // the old index, so D gives 3 even when it stays in place.
    struct MoveCase {
        const char *from;
        int position;
        const char *expected;
        int returned;
    } cases[] = {
        {"A", 2, "BACD", 0},  {"D", 0, "DABC", 3},  {"A", 3, "BCAD", 0}, {"A", 0, "ABCD", 0},
        {"C", -1, "CABD", 2}, {"B", 99, "ACDB", 1}, {"D", 4, "ABCD", 3},
    };
    for (const MoveCase &move : cases) {
        FixtureParent parent;
        FixtureElement a(&parent, "A"), b(&parent, "B"), c(&parent, "C"), d(&parent, "D");
        FixtureElement *byName[] = {&a, &b, &c, &d};
        MsDlgElement *moved = byName[move.from[0] - 'A'];
        EXPECT_EQ(parent.moveChild(moved, move.position), move.returned) << move.from << " to " << move.position;
        EXPECT_EQ(childNames(parent), move.expected) << move.from << " to " << move.position;
    }
    // An element of another parent is refused with -1, and the list stays as it was.
    FixtureParent one, other;
    FixtureElement stranger(&other, "X"), member(&one, "Y");
    EXPECT_EQ(one.indexOfChild(&stranger), -1);
    EXPECT_EQ(one.moveChild(&stranger, 0), -1);
    EXPECT_EQ(childNames(one), "Y");
}

TEST(MsGuiParent, ChildrenOutliveTheirParentAndLeaveItWhenDestroyed)
{
    auto *parent = new FixtureParent;
    FixtureElement survivor(parent, "a");
    {
        FixtureElement passing(parent, "b");
    }
    EXPECT_EQ(childNames(*parent), "a");
    // The survivor is a local and is destroyed after its parent. The parent has to clear the
    // child's pointer, or the child's destructor would reach into freed memory.
    delete parent;
    EXPECT_EQ(survivor.parent(), nullptr);
}

TEST(MsDlgElement, ElementsOfOneDescriptionShareOneCachedFont)
{
    testApplication();
    FixtureParent parent;
    FixtureElement a(&parent, "a"), b(&parent, "b");
    EXPECT_EQ(&a.fontHandle(), &b.fontHandle());
    // Read after both default fonts were fetched above, so the one new entry expected at the end
    // is the Courier font that a adds and b finds.
    int cached = GuiMetrics::cachedFontCount();
    a.setFont(FontSpec("Courier New", FontBold, 16, 0));
    EXPECT_NE(&a.fontHandle(), &b.fontHandle());
    EXPECT_EQ(b.font(), MsGuiElement::defaultFont());
    b.setFont(FontSpec("Courier New", FontBold, 16, 0));
    EXPECT_EQ(&a.fontHandle(), &b.fontHandle());
    EXPECT_EQ(GuiMetrics::cachedFontCount(), cached + 1);
}

TEST(GuiMetrics, FontsTakeTheirSizeAsCellHeightAndAreNeverUnderlined)
{
    testApplication();
    const QFont &dialog = GuiMetrics::font(MsGuiElement::defaultFont());
    EXPECT_EQ(QFontInfo(dialog).family(), "Liberation Sans");
    EXPECT_NEAR(QFontMetrics(dialog).height(), 13, 1);
    // The last argument is 1 here and 0 in the default font, yet the resulting font has no
    // underline.
    const QFont &boldItalic = GuiMetrics::font(FontSpec("Arial", FontBoldItalics, 12, 1));
    EXPECT_TRUE(boldItalic.bold());
    EXPECT_TRUE(boldItalic.italic());
    EXPECT_FALSE(boldItalic.underline());
    EXPECT_NEAR(QFontMetrics(boldItalic).height(), 12, 1);
    EXPECT_EQ(MsGuiElement::defaultFont().asString(), String("MS Sans Serif-normal-8-0"));
}

}  // namespace
}  // namespace pim
