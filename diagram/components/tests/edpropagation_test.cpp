// The propagation arrow of class diagrams: selected, it shows its arrow line's handles (and no
// node handles), is listed among the connected nodes, and takes its handles along when it goes.

#include "diagram/components/nodes/edpropagation.h"
#include "diagram/components/tests/collectionfixture.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/lines/grpropagation.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

struct EdPropagationTest : testing::CollectionFixture {};

TEST_F(EdPropagationTest, APropagationSelectsAsItsArrowLine)
{
    EditorConnector *association = collection.connect("association", FPoint(0, 0), nullptr, nullptr, FPoint(200, 0));
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact("propagation");
    ASSERT_NE(fact, nullptr);
    auto *drawing = new GrPropagation(&collection, FPoint(80, -10), fact->defaultWidth, fact->defaultHeight,
                                      fact->defaultHeight, &testing::testPen, &testing::testBrush, true);
    auto *arrow = new EdPropagation(&collection, fact, drawing, association->firstSegment());
    arrow->takePlacement();
    arrow->show();
    arrow->select();
    auto *handles = dynamic_cast<GrLineSelection *>(arrow->selection());
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ(handles->line(), &drawing->line());
    EXPECT_EQ(drawing->selection(), nullptr);  // no node handles
    EXPECT_EQ(collection.selectedConnectedNodes().count(), 1);
    arrow->hide();  // a hidden arrow leaves the list and keeps its handles
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
    arrow->show();
    EXPECT_EQ(collection.selectedConnectedNodes().count(), 1);
    delete arrow;
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
}

}  // namespace
}  // namespace pim
