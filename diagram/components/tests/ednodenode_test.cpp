// Activation boxes and terminations on a plain host: a box stays within its host (centred on
// it by resize mode 5), follows it, carries the message ends it captured by the vertical part
// of its moves (a nested box also those on the outer box), and a termination sits at the
// bottom of its host, drags the host when dragged elsewhere, and follows every change of it.

#include "diagram/components/ednodenode.h"
#include "diagram/components/objecttermination.h"
#include "diagram/components/tests/collectionfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::BoxNode;

struct HostFixture : testing::CollectionFixture {
    // A lifeline 10 wide from y 50 to y 450 at x 100.
    HostFixture() : host(collection.box("etd_object", FRectangle(FPoint(100, 50), 10, 400))) {}

    template <class Node> Node *onHost(EditorComponent *on, const char *type, const FRectangle &box)
    {
        auto *node = new Node(&collection, CompKnowledgeDB::findCompFact(type),
                              new GrRectangle(&collection, box.origin, box.width, box.height), on);
        node->takePlacement();
        node->show();
        return node;
    }
    EdNodeNode *activation(EditorComponent *on, const FRectangle &box)
    {
        return onHost<EdNodeNode>(on, "in_scope_region", box);
    }
    // A message from a free node to the host, ending at the point.
    EditorConnector *messageTo(EditorComponent *to, const FPoint &end)
    {
        BoxNode *sender = collection.box("etd_object", FRectangle(FPoint(0, end.y - 5), 10, 10));
        return collection.connect("etd_event", FPoint(10, end.y), sender, to, end);
    }

    BoxNode *host;
};

struct LimitCase {
    const char *type;
    float askedX, askedY;
    float x, y;
};

TEST_F(HostFixture, AMoveStaysWithinTheHostAndCentresOnItByResizeModeFive)
{
    const LimitCase cases[] = {
        {"in_scope_region", 102, 440, 102.5f, 430},  // 5 wide, centred on 100..110
        {"in_scope_region", 300, 10, 102.5f, 50},
        {"object_termination", 101, 200, 101, 200},  // resize mode 0: x as asked
        {"object_termination", 40, 200, 100, 200},
        {"object_termination", 300, 200, 105, 200},
    };
    for (const LimitCase &c : cases) {
        auto *node = onHost<EdNodeNode>(host, c.type, FRectangle(FPoint(100, 100), 5, 20));
        node->moveTo(FPoint(c.askedX, c.askedY));
        EXPECT_EQ(node->position(), FPoint(c.x, c.y)) << c.type << " asked " << c.askedX << "," << c.askedY;
        EXPECT_EQ(node->wantedPosition(), FPoint(c.askedX, c.askedY));
        delete node;
    }
}

TEST_F(HostFixture, ANodeHigherThanItsHostLiesAtTheBottomUnlessAskedAboveTheTop)
{
    auto *node = onHost<EdNodeNode>(host, "object_termination", FRectangle(FPoint(100, 100), 5, 500));
    node->moveTo(FPoint(100, 60));
    EXPECT_EQ(node->position().y, -50);  // 450 - 500
    node->moveTo(FPoint(100, 0));
    EXPECT_EQ(node->position().y, 50);
}

TEST_F(HostFixture, ABoxFollowsItsHostAtItsOffset)
{
    EdNodeNode *box = activation(host, FRectangle(FPoint(102.5f, 100), 5, 90));
    host->moveTo(FPoint(200, 80));
    EXPECT_EQ(box->position(), FPoint(202.5f, 130));
    EXPECT_EQ(box->offset(), FPoint(2.5f, 50));
}

TEST_F(HostFixture, MovingABoxCarriesTheCapturedEndsVerticallyOnly)
{
    EdNodeNode *box = activation(host, FRectangle(FPoint(102.5f, 100), 5, 90));
    EditorConnector *inside = messageTo(host, FPoint(100, 150));
    EditorConnector *outside = messageTo(host, FPoint(100, 300));
    box->connectedNodesChanged();
    EXPECT_TRUE(box->capturedEnds().contains(inside));
    EXPECT_FALSE(box->capturedEnds().contains(outside));
    box->moveTo(FPoint(102.5f, 130));
    EXPECT_EQ(inside->endPoint(), FPoint(100, 180));
    EXPECT_EQ(outside->endPoint(), FPoint(100, 300));
}

}  // namespace
}  // namespace pim
