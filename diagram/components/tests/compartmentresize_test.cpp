// A compartment node resized to its labels tells its connectors only when its box changes: a
// fit that keeps the box leaves every connector end as it was, one that changes the box brings
// the ends onto the new box as before. Both the class symbol and the state symbol share this.
// To see whether the node touched an end, each end is parked off the node first, where only
// the node's reset of its ends moves it.

#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/statefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

const FPoint parkedEnd(900, 700);
const FPoint parkedStart(-300, -200);

// The connector's end (start) left at the point without asking its node.
void parkEnd(EditorConnector *connector)
{
    FIGraphComponent *to = connector->to();
    connector->setTo(nullptr);
    connector->setEndPoint(parkedEnd);
    connector->setTo(to);
}

void parkStart(EditorConnector *connector)
{
    FIGraphComponent *from = connector->from();
    connector->setFrom(nullptr);
    connector->setStartPoint(parkedStart);
    connector->setFrom(from);
}

// The node ends `ending` and starts `starting`; its first compartment's label is longer in
// the second fit.
void expectEndsMoveOnlyWithTheBox(CompartmentNode *node, EditorConnector *ending, EditorConnector *starting)
{
    parkEnd(ending);
    parkStart(starting);
    const FRectangle before = node->boundingBox();
    node->resizeToLabels(0);  // fits the box it has
    EXPECT_EQ(node->boundingBox(), before);
    EXPECT_EQ(ending->endPoint(), parkedEnd);
    EXPECT_EQ(starting->startPoint(), parkedStart);

    node->compartments().first()->label->setText("AMuchLongerNameThanBefore");
    node->resizeToLabels(0);
    const FRectangle after = node->boundingBox();
    ASSERT_GT(after.width, before.width);
    // Each end comes to the point of the new box nearest to where it was.
    EXPECT_EQ(ending->endPoint(), node->connectionPoint(parkedEnd, 1));
    EXPECT_EQ(starting->startPoint(), node->connectionPoint(parkedStart, 0));
    EXPECT_NE(ending->endPoint(), parkedEnd);
    EXPECT_NE(starting->startPoint(), parkedStart);
}

using CompartmentResizeTest = testing::ClassFixture;

TEST_F(CompartmentResizeTest, AClassTellsItsAssociationsOnlyWhenItsBoxChanges)
{
    ClassSymbol *order = collection.newClass("cad_class", FPoint(0, 0));
    ClassSymbol *customer = collection.newClass("cad_class", FPoint(400, 0));
    ClassSymbol *item = collection.newClass("cad_class", FPoint(0, 300));
    for (ClassSymbol *symbol : {order, customer, item}) symbol->show();
    AssocConnector *toOrder = collection.associate("association", customer->center(), customer, order, order->center());
    AssocConnector *fromOrder = collection.associate("association", order->center(), order, item, item->center());
    toOrder->show();
    fromOrder->show();
    expectEndsMoveOnlyWithTheBox(order, toOrder, fromOrder);
}

using StateResizeTest = testing::StateFixture;

TEST_F(StateResizeTest, AStateTellsItsTransitionsOnlyWhenItsBoxChanges)
{
    auto *idle = state<StateSymbol>("state", FRectangle(FPoint(0, 0), 120, 40));
    auto *busy = state<StateSymbol>("state", FRectangle(FPoint(400, 0), 120, 40));
    auto transition = [&](StateSymbol *from, StateSymbol *to) {
        EditorConnector *made = collection->newConnector("transition", from->center(), from, to);
        made->setEndPoint(to->center());
        made->show();
        return made;
    };
    EditorConnector *toIdle = transition(busy, idle);
    EditorConnector *fromIdle = transition(idle, busy);
    expectEndsMoveOnlyWithTheBox(idle, toIdle, fromIdle);
}

}  // namespace
}  // namespace pim
