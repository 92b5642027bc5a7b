// The tree print-out on tree areas: the root alone, the outlines of the states, the merge
// arrows of an odd list, the picture rebuilt by a second prepare, an area without a tree, an
// area that went, the settings of the section "vb", and a chain 10,000 deep.

#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "gui/tests/fixtureelements.h"
#include "orb/tests/peerfixture.h"
#include "orb/tests/wirefixture.h"
#include "print/tests/recordingprintdevice.h"
#include "print/printouts/treeprintout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

// A tree area to print from: it takes over TreeArea's constructors and ignores whatever is dropped
// on it.
class PrintedTreeArea : public TreeArea {
public:
    using TreeArea::TreeArea;
    void dropped(MsTfrFormat &, const String &, int, TrAreaNode *) override {}
};

// The parent is declared before the area because the area is built with its address and must be
// destroyed first. The area is held by pointer so that a test can end it early, while a print-out
// still refers to it.
struct TreePrintOutFixture : ::testing::Test {
    ~TreePrintOutFixture() override { ExceptionHandler::current()->clear(); }
    FixtureParent parent;
    std::unique_ptr<PrintedTreeArea> area = std::make_unique<PrintedTreeArea>(&parent, "tree");
    RecordingPrintDevice device;
};

using TreePrintOutTest = TreePrintOutFixture;

// A setting for the test's length.
struct TreeSetting {
    // Only the pointer is kept, so the name has to outlive the object, as a literal does. The
    // destructor removes the variable and does not bring back an earlier value. Being tied to the
    // scope, it also runs when an ASSERT leaves the test early.
    TreeSetting(const char *name, const char *value) : name(name) { testing::setVariable(name, value); }
    ~TreeSetting() { testing::unsetVariable(name); }
    const char *name;
};

// The picture is exactly one node wide, which shows that nothing is added around the box.
TEST_F(TreePrintOutTest, ARootAlonePrintsOneThinBoxAtTheOriginWithBothLabels)
{
    TrAreaNode root(area.get());
    root.setLabelA("1.1");
    root.setLabelB("alice");
    root.setState(2);
    TreePrintOut printOut(area.get());
    ASSERT_EQ(printOut.prepare(device), 0);
    ASSERT_EQ(printOut.boxes().size(), 1u);
    GrVbNode &box = *printOut.boxes()[0];
    EXPECT_EQ(box.firstLine(), "1.1");
    EXPECT_EQ(box.secondLine(), "alice");
    EXPECT_EQ(box.boundingBox().origin, FPoint(0, 0));
    // State 2 would give a child the thick pen, as the next test shows; the root standing alone
    // keeps the thin outline.
    EXPECT_EQ(box.pen(), &printOut.style().outlinePen);
    EXPECT_EQ(printOut.collection()->width(), area->nodeSizeX());
    ASSERT_EQ(printOut.print(device), 0);
    std::vector<std::string> texts;
    // The device has been recording since prepare(), so text drawn in either step is counted: each
    // label must appear once, the first line before the second.
    for (const GrRecordedCall &call : device.calls())
        if (call.kind == GrRecordedCall::Text) texts.emplace_back(call.text.view());
    EXPECT_EQ(texts, (std::vector<std::string>{"1.1", "alice"}));
}

TEST_F(TreePrintOutTest, StatesOutlineDashedAndThickAndTheStyleIsBlackOnWhite)
{
    TrAreaNode root(area.get());
    auto *dashed = new TrAreaNode(&root);
    auto *thick = new TrAreaNode(&root);
    // Created last but placed under the first child, so its box comes before that of thick. Depth
    // first gives root, dashed, plain, thick; the order of creation or level by level would put
    // thick third.
    auto *plain = new TrAreaNode(dashed);
    dashed->setState(1);
    thick->setState(2);
    plain->setState(7);
    TreePrintOut printOut(area.get());
    ASSERT_EQ(printOut.prepare(device), 0);
    const TreeStyle &style = printOut.style();
    ASSERT_EQ(printOut.boxes().size(), 4u);
    // Depth first, children in order.
    EXPECT_EQ(printOut.boxes()[1]->pen(), &style.dashedPen);
    // State 7 has no outline of its own and falls back to the thin one.
    EXPECT_EQ(printOut.boxes()[2]->pen(), &style.outlinePen);
    EXPECT_EQ(printOut.boxes()[3]->pen(), &style.thickPen);
    EXPECT_EQ(printOut.boxes()[2]->boundingBox().origin, FPoint(float(plain->x()), float(plain->y())));
    EXPECT_EQ(style.thickPen.width, 2);
    const Color black(0, 0, 0), white(255, 255, 255);
    for (const Color &color :
         {style.fontA.foreground, style.outlinePen.color, style.dashedPen.color, style.thickPen.color,
          style.mergePen.color, style.mergeBrush.color, style.foregroundBrush.color})
        EXPECT_EQ(color, black);
    for (const Color &color : {style.fontA.background, style.nodeBrush.color, style.selectionBrush.color,
                               style.secondSelectionBrush.color, style.backgroundBrush.color})
        EXPECT_EQ(color, white);
    EXPECT_EQ(style.fontA.font.asString(), "Times New Roman-bold-15-0");
    EXPECT_EQ(style.fontB.font.asString(), "Times New Roman-italics-15-0");
}

// The list is read in pairs, one arrow for two entries: five nodes give two arrows and the fifth
// is left over without an error. The six boxes are the root and its five children.
TEST_F(TreePrintOutTest, FiveMergeEntriesGiveTwoArrowsAndASecondPrepareReplacesTheFigures)
{
    TrAreaNode root(area.get());
    VtList<TrAreaNode> ends;
    for (int index = 0; index < 5; ++index) ends.append(new TrAreaNode(&root));
    area->setMergeArrows(ends);
    TreePrintOut printOut(area.get());
    ASSERT_EQ(printOut.prepare(device), 0);
    EXPECT_EQ(printOut.mergeArrows().size(), 2u);
    EXPECT_EQ(printOut.boxes().size(), 6u);
    // Counted before the second prepare() for comparison. If the old figures stayed, there would
    // be 12 boxes and a larger collection.
    const int objects = printOut.collection()->objects().count();
    ASSERT_EQ(printOut.prepare(device), 0);
    EXPECT_EQ(printOut.boxes().size(), 6u);
    EXPECT_EQ(printOut.collection()->objects().count(), objects);
}

// An area without a tree is a valid, empty picture, so both steps succeed; only an area that no
// longer exists is an error.
TEST_F(TreePrintOutTest, AnAreaWithoutATreePreparesAnEmptyPictureAndAGoneAreaFailsWith260003)
{
    TreePrintOut printOut(area.get());
    ASSERT_EQ(printOut.prepare(device), 0);
    EXPECT_TRUE(printOut.boxes().empty());
    EXPECT_EQ(printOut.print(device), 0);
    area.reset();
    // The print-out notices that the area was destroyed and gives null instead of the old address,
    // which is what lets prepare() refuse.
    EXPECT_EQ(printOut.treeArea(), nullptr);
    EXPECT_EQ(printOut.prepare(device), -1);
    // The list holds exactly one number, so preparing and printing the empty picture before must
    // have raised nothing.
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{260003});
}

// The name with the suffix __vb wins over the general one: landscape is asked for everywhere,
// portrait for trees, and the print-out is not landscape.
TEST_F(TreePrintOutTest, TheSectionVbDecidesTheTreesPageSettings)
{
    const TreeSetting everywhere("Q5_ps_mode", "landscape");
    const TreeSetting trees("Q5_ps_mode__vb", "portrait");
    const TreeSetting columns("Q5_ps_columns__vb", "3");
    // Created after the settings, and asked without a prepare(): the constructed print-out already
    // answers with them.
    TreePrintOut printOut(area.get());
    EXPECT_EQ(printOut.landscape(), 0);
    EXPECT_EQ(printOut.horNumPages(), 3);
}

// A walk that called itself for each child would need 10001 nested calls here and could exhaust
// the stack.
TEST_F(TreePrintOutTest, AChainTenThousandDeepPrintsWithoutRecursion)
{
    TrAreaNode root(area.get());
    TrAreaNode *last = &root;
    for (int depth = 0; depth < 10000; ++depth) last = new TrAreaNode(last);
    TreePrintOut printOut(area.get());
    ASSERT_EQ(printOut.prepare(device), 0);
    EXPECT_EQ(printOut.boxes().size(), 10001u);
    // The last node lies deepest, so the collection must reach at least to its lower edge; a
    // height cut short would lose the end of the chain.
    EXPECT_GE(printOut.collection()->height(), last->y() + area->nodeSizeY());
}

}  // namespace
}  // namespace pim
