// The constraint and derived labels of the class diagram: constraint texts accepted by look,
// an empty constraint label "nn" wide with brackets only while edited, and a derived name
// through commit, save and restore, and an association name cleared with its references.

#include "diagram/components/class/constrlabel.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/class/derivedlabel.h"
#include "diagram/components/tests/componentfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

using testing::DrawnFixture;
using testing::referencesOf;
using testing::ScopedSetting;
using testing::TestComponent;
using wire::raisedNumbers;

// Makes labels on two bare components, an association and a class, without a collection or a
// symbol around them. The picture, display and editing state come from the base fixture.
struct ClassLabelTest : DrawnFixture {
    // Clears what the base fixture raised while it was made, and what the test left.
    wire::ClearMessages clearsMessages;

    // The type must be one the knowledge base holds, as the fact found for it is used at once.
    const LabelFact *factOf(const char *type, const char *label)
    {
        return CompKnowledgeDB::findCompFact(type)->findLabelFact(label);
    }
    ConstrLabel *constraint()
    {
        return new ConstrLabel(&association, factOf("association", "constraint_start"), &picture, FPoint(50, 50),
                               &display, &editing);
    }
    // The type is passed beside the owner because the label fact is looked up by it; it has to be
    // the owner's own type.
    DerivedLabel *name(TestComponent *owner, const char *type)
    {
        return new DerivedLabel(owner, factOf(type, "name"), &picture, FPoint(50, 50), &display, &editing);
    }
    // Counts since the last device.clear(), so a test clears right before the drawing it wants to
    // judge.
    int linesDrawn() const
    {
        int lines = 0;
        for (const GrRecordedCall &call : device.calls())
            if (call.kind == GrRecordedCall::Lines) ++lines;
        return lines;
    }

    // Declared after clearsMessages and so destroyed before it: what the components raise on their
    // way out is cleared as well.
    TestComponent association{&image, "association"};
    TestComponent person{&image, "cad_class"};
};

// The same text can pass under one look and fail under another: "1+" is refused for UML and
// accepted for OMT and Booch, "1..*" the other way round for UML and OMT. A refusal raises 251007,
// an accepted text raises nothing.
TEST_F(ClassLabelTest, AConstraintLabelAcceptsTheMultiplicitiesOfItsLookAndNoSlash)
{
    const struct {
        const char *look;
        const char *text;
        bool accepted;
    } cases[] = {
        {"UML", "1..*", true}, {"UML", "{ordered}", true}, {"UML", "0..1, {ordered}", true}, {"UML", "1+", false},
        {"OMT", "1+", true},   {"OMT", "0-1", true},       {"OMT", "1..*", false},           {"UML", "1/2", false},
        {"OMT", "1/2", false}, {"Booch", "1+", true},      {"UML", "many", false},           {"UML", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.look) + " " + c.text);
        // Set before the label is made and put back at the end of the pass, so no case sees the
        // look of the one before.
        ScopedSetting look("Q5_diagram_look", c.look);
        ConstrLabel *label = constraint();
        EXPECT_EQ(label->acceptText(c.text), c.accepted);
        EXPECT_EQ(raisedNumbers(), c.accepted ? std::vector<int>{} : std::vector<int>{251007});
        // Without this the next case would count this refusal among its own messages.
        ExceptionHandler::current()->clear();
        delete label;
    }
    ConstrLabel *label = constraint();
    // The limit of 79 characters holds for one part between commas, not for the whole text: 79 + 1
    // + 79 = 159 characters pass, 80 in one piece do not.
    EXPECT_TRUE(label->acceptText(String(std::string(79, '1'))));
    EXPECT_FALSE(label->acceptText(String(std::string(80, '1'))));
    EXPECT_TRUE(label->acceptText(String(std::string(79, '1') + "," + std::string(79, '2'))));
}

TEST_F(ClassLabelTest, AnEmptyConstraintLabelIsTwoCharactersWideAndShowsBracketsOnlyWhileEdited)
{
    ConstrLabel *label = constraint();
    EXPECT_EQ(label->getBox().width, 10);  // "nn" at 5 a character
    label->show();
    device.clear();
    label->draw(label->bracketedBox());
    // The label is empty and not being edited, so neither text nor brackets may leave a line.
    EXPECT_EQ(linesDrawn(), 0);
    label->setEditing(true);
    device.clear();
    label->drawCursor(Color(0, 0, 0));
    EXPECT_EQ(linesDrawn(), 2);
    // Brackets 10 / 6 wide on both sides, and one pixel more at zoom 1.
    const FRectangle bracketed = label->bracketedBox();
    EXPECT_FLOAT_EQ(bracketed.x(), label->getBox().x() - 10.0f / 6);
    // 10 / 6 is about 1.67, so the box is 10 + 3.33 + 1, about 14.33 wide.
    EXPECT_FLOAT_EQ(bracketed.width, 10 + 2 * 10.0f / 6 + 1);
    label->setEditing(false);
    device.clear();
    label->drawCursor(Color(0, 0, 0));
    EXPECT_EQ(linesDrawn(), 0);
    label->hide();
}

// The commit splits the text in two, the value "Person" and the property is_derived, and
// restoreText() joins them again.
TEST_F(ClassLabelTest, ADerivedNameIsStoredWithoutItsSlashAndShownWithItAgain)
{
    DerivedLabel *label = name(&person, "cad_class");
    label->setText("/Person");
    label->commitText();
    EXPECT_EQ(label->value(), "Person");
    EXPECT_EQ(person.getProperty("is_derived"), "1");
    EXPECT_EQ(referencesOf(*label), "cl Person -1+-1");
    ASSERT_EQ(image.save(), 0);
    // Left uncommitted, so that restoreText() has to rebuild the name from what was stored and
    // cannot pass by leaving the text alone.
    label->setText("edited away");
    label->restoreText();
    EXPECT_EQ(label->text(), "/Person");

    label->setText("Person");
    label->commitText();
    // A name that is not derived has no property at all, rather than one of value "0".
    EXPECT_TRUE(person.findProperty("is_derived") == nullptr);
    label->restoreText();
    EXPECT_EQ(label->text(), "Person");
}

TEST_F(ClassLabelTest, ClearingAnAssociationNameDropsItsReferences)
{
    DerivedLabel *label = name(&association, "association");
    label->setText("employs");
    label->commitText();
    // Makes sure there is a reference to drop, or the last check would pass without showing
    // anything.
    ASSERT_EQ(label->itemRefs().count(), 1);
    // Blanks alone count as no name when committed.
    label->setText("  ");
    label->commitText();
    EXPECT_TRUE(label->itemRefs().isEmpty());
}

}  // namespace
}  // namespace pim
