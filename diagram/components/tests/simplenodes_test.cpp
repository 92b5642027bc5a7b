// The simple nodes: notes fitted to their text beside the folded corner and to the straight
// connectors at them, timing constraints whose box shows only without text and whose hit area
// is then the text's, and name-and-type nodes with their references and refusals.

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/nametypenode.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/sequence/textnode.h"
#include "diagram/components/tests/nodefixture.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grbentrectangle.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::referencesOf;
using testing::testStyle;

const FontColor largeStyle{FontSpec("Courier", 0, 30, 0), Color(0, 0, 0), Color(255, 255, 255)};

struct SimpleNodesTest : testing::NodeFixture {
    // A note of the default size 120 x 40 at (0, 0), its text in the style.
    NoteSymbol *note(const char *text, const FontColor *style = &testStyle)
    {
        auto *made = new NoteSymbol(&collection, CompKnowledgeDB::findCompFact("note"),
                                    new GrBentRectangle(&collection, FPoint(0, 0), 120, 40));
        auto *label =
            new EditorLabel(made, made->fact()->findLabelFact("note_text"), &collection, FPoint(), style, style);
        label->setText(text);
        made->show();
        made->resizeToLabels(1);
        return made;
    }
    EditorLabel *firstLabel(EditorComponent *component)
    {
        return dynamic_cast<EditorLabel *>(component->fiComponent()->labels().first());
    }
};

TEST_F(SimpleNodesTest, ANoteFitsItsTextAndWidensOnlyForTheLinesBesideTheFold)
{
    const std::string wide(40, 'w');  // 200 wide in font 10
    const struct {
        std::string text;
        const FontColor *style;
        float width, height;
    } cases[] = {
        {"", &testStyle, 120, 40},  // the default size at least
        {"", &largeStyle, 120, 2 * 30},  // an empty note is two lines high
        {wide + "\nx", &testStyle, 200 + 20 + 5, 40},  // beside the fold: its width added
        {"x\ny\n" + wide, &testStyle, 200 + 5, 32.5f + 10},  // below it: not (three lines 32.5 high)
        {"x\n" + wide, &testStyle, 200 + 20 + 5, 40},  // a last line without line feed still beside it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        NoteSymbol *made = note(c.text.c_str(), c.style);
        EXPECT_FLOAT_EQ(made->width(), c.width);
        EXPECT_FLOAT_EQ(made->height(), c.height);
        const float charWidth = c.style->font.size / 2.0f;
        EXPECT_EQ(firstLabel(made)->getBox().origin, FPoint(charWidth / 2, c.style->font.size / 2.0f));
    }
}

TEST_F(SimpleNodesTest, ANoteKeepsReachingAStraightConnectorAndAMoveDoesNotResizeIt)
{
    NoteSymbol *made = note(std::string(40, 'w').c_str());  // 225 wide
    collection.connect("note_conn", FPoint(210, 200), nullptr, made, FPoint(210, 40));  // vertical, ends at x 210
    firstLabel(made)->setText("short");
    made->labelEdited(firstLabel(made));
    EXPECT_FLOAT_EQ(made->width(), 210 + 2.5f);  // the end point plus half a character
    made->setBox(FRectangle(FPoint(0, 0), 300, 90));
    made->moveTo(FPoint(10, 10));
    EXPECT_EQ(made->boundingBox(), FRectangle(FPoint(10, 10), 300, 90));
    EXPECT_EQ(firstLabel(made)->getBox().origin, FPoint(12.5f, 15));
}

TEST_F(SimpleNodesTest, ATimingConstraintIsHitInItsBoxWhenEmptyAndAroundItsTextOtherwise)
{
    auto *constraint = new TextNode(&collection, CompKnowledgeDB::findCompFact("etd_timing_constr"),
                                    new GrRectangle(&collection, FPoint(100, 100), 4, 4));
    auto *label = new EditorLabel(constraint, constraint->fact()->findLabelFact("timing_constraint"), &collection,
                                  FPoint(), &testStyle, &testStyle);
    constraint->show();
    EXPECT_TRUE(constraint->drawing()->isShown());
    EXPECT_TRUE(constraint->contains(FPoint(102, 102)));
    EXPECT_FALSE(constraint->contains(FPoint(98, 102)));

    label->setText("{t < 10}");  // 40 wide, 10 high, placed after the box's right and bottom edges
    constraint->labelEdited(label);
    constraint->placeLabels();
    EXPECT_FALSE(constraint->drawing()->isShown());
    const FRectangle text = label->getBox();
    EXPECT_EQ(constraint->boundingBox(), text);
    EXPECT_TRUE(constraint->contains(FPoint(text.x() - 8, text.y() - 8)));
    EXPECT_TRUE(constraint->contains(FPoint(text.x() + text.width + 8, text.y() + text.height + 8)));
    EXPECT_FALSE(constraint->contains(FPoint(text.x() - 9, text.y())));
    constraint->select();
    EXPECT_NE(label->selection(), nullptr);  // the handles go round the text

    constraint->commit();  // a save and a load keep the anchor box, not the box around the text
    constraint->prepare();
    EXPECT_EQ(constraint->drawing()->getBox(), FRectangle(FPoint(100, 100), 4, 4));

    label->setText("  ");
    constraint->labelEdited(label);
    EXPECT_TRUE(constraint->drawing()->isShown());
    constraint->hide();
    EXPECT_FALSE(constraint->contains(FPoint(102, 102)));
}

TEST_F(SimpleNodesTest, ANameAndTypeTextRefersToTheDataElementAndTheClass)
{
    auto *instance = new NameTypeNode(&collection, CompKnowledgeDB::findCompFact("instance"),
                                      new GrRectangle(&collection, FPoint(0, 0), 120, 40));
    auto *label = new ExtVerifiedLabel(instance, instance->fact()->findLabelFact("name_type"), &collection, FPoint(),
                                       &testStyle, &testStyle);
    EXPECT_EQ(label->verifier(), instance);
    const struct {
        const char *text;
        const char *references;  // null: refused
    } cases[] = {
        {"obj : Class", "de obj 0+4, cl Class 6+5"},  // blanks go with the name and the colon
        {": Class", "cl Class 2+5"},
        {"obj :", "de obj 0+4"},
        {"obj", "de obj 0+3"},
        {"", ""},
        {"a/b", nullptr},
        {"a : b : c", nullptr},
        {"a : b/", nullptr},
    };
    ExceptionHandler *handler = ExceptionHandler::current();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        handler->clear();
        EXPECT_EQ(label->acceptText(c.text), c.references != nullptr);
        label->setText(c.text);
        label->setValue("stored");
        instance->commitLabels();
        if (c.references) {
            EXPECT_EQ(label->value(), c.text);
            EXPECT_EQ(referencesOf(*label), c.references);
        } else {
            EXPECT_EQ(label->value(), "stored");
            ASSERT_GT(handler->count(), 0);
            EXPECT_EQ(handler->at(handler->count() - 1).number(), componentmessages::textRefused);
        }
    }
    label->setText("edited");
    instance->restoreLabels();
    EXPECT_EQ(label->text(), label->value());
}

TEST_F(SimpleNodesTest, HostileNameAndTypeTextsAreAcceptedOrRefusedWhole)
{
    auto *instance = new NameTypeNode(&collection, CompKnowledgeDB::findCompFact("instance"),
                                      new GrRectangle(&collection, FPoint(0, 0), 120, 40));
    auto *label = new ExtVerifiedLabel(instance, instance->fact()->findLabelFact("name_type"), &collection, FPoint(),
                                       &testStyle, &testStyle);
    const std::string huge(1 << 20, 'a');
    const struct {
        std::string text;
        int accepted;
    } cases[] = {
        {huge + " : " + huge, 1},      {std::string(100000, ':'), 0},
        {std::string(100000, '/'), 0}, {std::string("a\0b : c", 8), 0},  // a zero byte ends every scan
        {"\xff\xfe : \xc3(", 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(instance->verify("name_type", String(std::string_view(c.text))), c.accepted);
        label->setText(String(std::string_view(c.text)));
        instance->commitLabels();
        EXPECT_EQ(label->value() == label->text(), c.accepted == 1);
    }
    ExceptionHandler::current()->clear();
}

}  // namespace
}  // namespace pim
