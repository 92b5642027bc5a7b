// Compartment nodes: the stack of compartments sized to their labels (an empty one two lines
// high), separators that stop one device pixel short of the content's right edge at any zoom,
// the label under a point above and below them, hidden compartments, and the label order.

#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/nodes/compartmentnode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/tests/nodefixture.h"
#include "graphics/objects/grzigzagline.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::testStyle;

// The class box of the tests: three compartments with the labels "name", "attributes" and
// "methods" (font 10: lines 10 high, characters 5 wide, a text box 12.5 high for one line and
// 10 more for each further one), at (10, 20).
struct CompartmentNodeTest : testing::NodeFixture {
    CompartmentNodeTest()
    {
        box = new CompartmentNode(&collection, CompKnowledgeDB::findCompFact("cad_class"),
                                  new GrRectangle(&collection, FPoint(10, 20), 120, 120));
        box->setCompartmentCount(3);
        box->createCompartments();
        const char *types[] = {"name", "attributes", "methods"};
        for (int k = 0; k < 3; ++k) {
            labels[k] = new EditorLabel(box, box->fact()->findLabelFact(types[k]), &collection, FPoint(), &testStyle,
                                        &testStyle);
            box->setLabel(k, labels[k]);
        }
    }
    void texts(const char *name, const char *attributes, const char *methods)
    {
        labels[0]->setText(name);
        labels[1]->setText(attributes);
        labels[2]->setText(methods);
        box->resizeToLabels(1);
    }
    float separatorY(int k) { return box->separators()[k]->point(0)->y; }

    CompartmentNode *box;
    EditorLabel *labels[3];
};

TEST_F(CompartmentNodeTest, CompartmentsStackByTheirTextsAndAnEmptyOneIsTwoLinesHigh)
{
    texts("Account", "", "open()\nclose()");
    const float heights[] = {12.5f + 10, 2 * 10, 22.5f + 10};
    const float tops[] = {20, 42.5f, 62.5f};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(box->compartments()[k]->height, heights[k]);
        EXPECT_FLOAT_EQ(box->compartments()[k]->top, tops[k]);
    }
    EXPECT_EQ(box->boundingBox(), FRectangle(FPoint(10, 20), 120, 75));  // the type's width at least
    EXPECT_FLOAT_EQ(separatorY(0), 42.5f);
    EXPECT_FLOAT_EQ(separatorY(1), 62.5f);
    // Half a line below each top; the centred name in the middle, the others half a character in.
    EXPECT_EQ(labels[0]->getBox().origin, FPoint(10 + (120 - 35) / 2.0f, 25));
    EXPECT_EQ(labels[2]->getBox().origin, FPoint(10 + 2.5f, 67.5f));
}

TEST_F(CompartmentNodeTest, SeparatorsStopOneDevicePixelShortOfTheContentsRightEdge)
{
    device.setZoom(2);
    texts("AVeryLongClassNameThatIsWide", "a", "m()");  // 28 characters: 140 + 5 wide
    EXPECT_FLOAT_EQ(box->width(), 145);
    for (const GrZigZagLine *separator : box->separators()) {
        EXPECT_FLOAT_EQ(separator->point(0)->x, 10);
        EXPECT_FLOAT_EQ(separator->point(1)->x, 10 + 145 - 0.5f);
    }
    box->setMargins(12, 12);  // a container: the box 12 larger, the separators stop 12 before its edge
    box->resizeToLabels(1);
    EXPECT_EQ(box->boundingBox(), FRectangle(FPoint(10, 20), 157, 12 + 3 * 22.5f));
    EXPECT_FLOAT_EQ(box->separators()[0]->point(1)->x, 10 + 145 - 0.5f);
    EXPECT_FLOAT_EQ(separatorY(0), 20 + 12 + 22.5f);
}

TEST_F(CompartmentNodeTest, TheLabelAtAPointIsThatOfTheCompartmentBelowTheNearestSeparatorAbove)
{
    texts("Account", "", "open()");
    const struct {
        float y;
        int label;
    } cases[] = {{0, 0}, {30, 0}, {42.5f, 0}, {43, 1}, {62, 1}, {65, 2}, {500, 2}};
    for (const auto &c : cases) EXPECT_EQ(box->labelAt(FPoint(50, c.y)), labels[c.label]) << c.y;
    box->setLabel(2, nullptr);  // a compartment without label answers with the name
    EXPECT_EQ(box->labelAt(FPoint(50, 65)), labels[0]);
}

TEST_F(CompartmentNodeTest, AHiddenCompartmentTakesNoRoomAndShowsNoSeparator)
{
    texts("Account", "a", "m()");
    box->show();
    box->setCompartmentShown(1, 0);
    box->resizeToLabels(1);
    box->show();
    EXPECT_FLOAT_EQ(box->compartments()[2]->top, 42.5f);
    EXPECT_FLOAT_EQ(box->height(), 45);
    EXPECT_FALSE(box->separators()[0]->isShown());
    EXPECT_TRUE(box->separators()[1]->isShown());
    EXPECT_EQ(box->labelAt(FPoint(50, 45)), labels[2]);
    box->hide();
    EXPECT_FALSE(box->separators()[1]->isShown());
}

TEST_F(CompartmentNodeTest, AMoveOrANewBoxKeepsTheBoxAndGrowOnlyNeverShrinks)
{
    texts("Account", "a", "m()");
    box->setBox(FRectangle(FPoint(0, 0), 200, 100));  // mode 2: kept, the content spans it
    EXPECT_EQ(box->boundingBox(), FRectangle(FPoint(0, 0), 200, 100));
    EXPECT_FLOAT_EQ(box->separators()[0]->point(1)->x, 199);
    box->resizeToLabels(0);
    EXPECT_EQ(box->boundingBox(), FRectangle(FPoint(0, 0), 200, 100));
    labels[1]->setText("a\nb\nc\nd\ne\nf\ng\nh");
    box->resizeToLabels(0);
    EXPECT_FLOAT_EQ(box->height(), 22.5f + 92.5f + 22.5f);
    box->relayout();  // fit
    EXPECT_FLOAT_EQ(box->width(), 120);
}

TEST_F(CompartmentNodeTest, PrimaryAndSecondaryLabelsAreTheNeighboursCountingRound)
{
    texts("Account", "a", "m()");
    EXPECT_EQ(box->primaryLabel(labels[1]), labels[0]);
    EXPECT_EQ(box->secondaryLabel(labels[1]), labels[2]);
    EXPECT_EQ(box->secondaryLabel(labels[2]), labels[0]);
    EXPECT_EQ(box->primaryLabel(nullptr), labels[2]);  // from past the last
    EXPECT_EQ(box->secondaryLabel(nullptr), labels[0]);
    box->setCompartmentShown(2, 0);
    EXPECT_EQ(box->secondaryLabel(labels[1]), labels[0]);
    box->setLabel(1, nullptr);  // from the first compartment without a label
    EXPECT_EQ(box->primaryLabel(nullptr), labels[0]);
}

TEST_F(CompartmentNodeTest, CompartmentsMoveBetweenNodesWithTheirSeparators)
{
    CompartInfo *moved = box->compartments()[2];
    moved->moveTo(nullptr);
    EXPECT_EQ(box->compartments().count(), 2);
    EXPECT_EQ(box->separators().count(), 1);
    auto *other = new CompartmentNode(&collection, CompKnowledgeDB::findCompFact("cad_class"),
                                      new GrRectangle(&collection, FPoint(0, 0), 120, 120));
    moved->moveTo(other);
    EXPECT_EQ(moved->node, other);
    EXPECT_EQ(other->compartments().count(), 2);
    EXPECT_EQ(other->separators().count(), 1);
    delete box->compartments()[1];
    EXPECT_EQ(box->compartments().count(), 1);
    EXPECT_TRUE(box->separators().isEmpty());
}

}  // namespace
}  // namespace pim
