// Attached nodes: nodes on segments keep their share along and their distance across as the
// segment moves (also on a degenerate one), arrows turn with their segment and flip their
// labels, and the hidden nodes of a list keep their identity through a rebuild of reordered
// names while a refused text deletes none.

#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/nodes/eddirectnode.h"
#include "diagram/components/nodes/ednonosnode.h"
#include "diagram/components/framework/edsegmnode.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/tests/nodefixture.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/lines/grpropagation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pim {
namespace {

using testing::testBrush;
using testing::testPen;
using testing::testStyle;

// A list node of the tests: the text is a comma-separated list of names, each held by a hidden
// "link_attrib" node whose "name_type" label refers to it as a data element; a name holding
// '!' refuses the text.
class ListNode : public EdNonosNode {
public:
    using EdNonosNode::EdNonosNode;
    // The refusal comes before anything else, so a bad text never leaves the list half rebuilt.
    // With apply at zero the text is only checked.
    int rebuild(const String &text, int apply) override
    {
        const std::string_view names = text.view();
        if (names.find('!') != std::string_view::npos) return -1;
        if (!apply) return 0;
        // For "a,b" the names are cut at 0 to 1 and 2 to 3, then start becomes 4 and the loop
        // ends. When no comma is left, find() returns npos and the minimum cuts it to the size.
        for (std::size_t start = 0; start <= names.size();) {
            const std::size_t end = std::min(names.find(',', start), names.size());
            const String name(names.substr(start, end - start));
            // Skips the empty names that a doubled or trailing comma leaves. The order of these
            // calls is the order of the names, which the list's new order has to follow.
            if (!name.isEmpty()) named(reuseOrCreate(name, "link_attrib", "de"), name);
            start = end + 1;
        }
        return 0;
    }

private:
    static void named(EditorCoNode *node, const String &name)
    {
        // A reused node has its label already and must not get a second one. The qualified call
        // goes to the base's lookup even if a derived class overrides it.
        if (!node || node->FIComponent::findLabel("name_type")) return;
        auto *label = new HiddenLabel(node, node->fact()->findLabelFact("name_type"));
        label->storeText(name);
    }
};

// The collection of the tests that also makes hidden list nodes.
class ListCollection : public testing::TestCollection {
public:
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
        // Whatever the type, the node is a ReuseNono; the type chooses only its fact. The list
        // needs this class, as its hidden nodes are of that type.
        auto *node = new ReuseNono(this, CompKnowledgeDB::findCompFact(type), new GrDummyNode(this), owner);
        node->placeAt(point);
        return node;
    }
};

struct AttachedNodesTest : testing::NodeFixture {
    EditorConnector *line(const FPoint &start, const FPoint &end)
    {
        // Neither end is attached to a component, so the tests can move the ends freely.
        return collection.connect("note_conn", start, nullptr, nullptr, end);
    }
    EdDirectNode *arrow(EditorSegment *segment, const FPoint &at)
    {
        auto *node = new EdDirectNode(
            &collection, CompKnowledgeDB::findCompFact("link_attrib"),
            new GrPropagation(&collection, FPoint(0, 0), 30, 10, 8, &testPen, &testBrush, true), segment);
        // The arrow is made at the origin and gets its place on the segment only here, so this
        // must come before it is shown or checked.
        node->moveTo(at);
        node->show();
        return node;
    }
};

// Heading right, a point 10 above the line is 10 across, half way along. Turned to point down, the
// same side of the line is on the right, which gives (10, 50).
TEST_F(AttachedNodesTest, ASegmentNodeKeepsItsShareAlongAndItsDistanceAcross)
{
    EditorConnector *connector = line(FPoint(0, 0), FPoint(100, 0));
    EdSegmNode *node = segmentNode(connector->firstSegment(), FPoint(50, -10));
    EXPECT_FLOAT_EQ(node->along(), 0.5f);
    EXPECT_FLOAT_EQ(node->across(), 10);
    connector->setEndPoint(FPoint(0, 100));
    // Called directly because the test needs the node moved now; the position is read in the next
    // line.
    connector->firstSegment()->updateAttached();
    EXPECT_EQ(node->position(), FPoint(10, 50));
    node->moveTo(FPoint(-20, 25));  // a new placement: a quarter along, 20 to the right
    EXPECT_FLOAT_EQ(node->along(), 0.25f);
    EXPECT_FLOAT_EQ(node->across(), -20);
    EXPECT_EQ(node->position(), FPoint(-20, 25));
}

// A segment of no length has no direction to measure along. The share becomes 0, the distance
// across is 37 - 30 = 7, and the 50 by which the point lies lower is dropped, giving (37, 40).
TEST_F(AttachedNodesTest, OnADegenerateSegmentANodeKeepsAlongAndLiesAcrossBesideTheStart)
{
    EditorConnector *connector = line(FPoint(30, 40), FPoint(30, 40));
    EdSegmNode *node = segmentNode(connector->firstSegment(), FPoint(37, 90));
    EXPECT_FLOAT_EQ(node->along(), 0);
    EXPECT_FLOAT_EQ(node->across(), 7);
    EXPECT_EQ(node->position(), FPoint(37, 40));
    node->setAlong(0.5f);
    connector->setEndPoint(FPoint(130, 40));
    connector->firstSegment()->updateAttached();
    // With a length of 100, half way along is 30 + 50 = 80, and 7 across from a line heading right
    // is 40 - 7 = 33.
    EXPECT_EQ(node->position(), FPoint(80, 33));
    // Dividing by the zero length would have left an infinite or undefined share that survives the
    // later move.
    EXPECT_TRUE(std::isfinite(node->position().x) && std::isfinite(node->position().y));
}

TEST_F(AttachedNodesTest, AnArrowPointsAlongItsSegmentFromItsPlacement)
{
    EditorConnector *connector = line(FPoint(0, 0), FPoint(100, 0));
    EdDirectNode *node = arrow(connector->firstSegment(), FPoint(50, -10));
    EXPECT_EQ(node->position(), FPoint(50, -10));
    EXPECT_FLOAT_EQ(node->arrow()->getDirection().radians(), 0);
    connector->setEndPoint(FPoint(0, 100));
    connector->firstSegment()->updateAttached();
    EXPECT_EQ(node->position(), FPoint(10, 50));
    // Since y grows downwards, a segment pointing down has the angle of half pi, not minus half
    // pi.
    EXPECT_FLOAT_EQ(node->arrow()->getDirection().radians(), std::numbers::pi_v<float> / 2);
}

// The anchor is stored as the arrow's position and is where a load puts it back.
TEST_F(AttachedNodesTest, AnArrowStaysInPlaceThroughASaveAndALoad)
{
    EditorConnector *connector = line(FPoint(100, 100), FPoint(0, 0));  // pointing up and left
    EdDirectNode *node = arrow(connector->firstSegment(), FPoint(50, 40));
    // Taken from the node, not from the point given, so the test compares what a load restores
    // with where the arrow really was.
    const FPoint anchor = node->position();
    const float along = node->along();
    // Two rounds, so that a small shift at each save and load would add up and show.
    for (int round = 0; round < 2; ++round) {
        node->commit();
        EXPECT_EQ(node->storedPosition(), anchor);
        node->prepare();
        EXPECT_EQ(node->position(), anchor);
        EXPECT_FLOAT_EQ(node->along(), along);
    }
}

TEST_F(AttachedNodesTest, AnArrowsLabelsFlipToTheReadableSide)
{
    const float pi = std::numbers::pi_v<float>;
    const struct {
        int vertical;
        float direction;
        int flipped;
    } cases[] = {{0, 0, 2}, {0, pi, 2}, {0, pi / 2, 0}, {2, 3 * pi / 2, 0}, {2, pi, 2}, {2, 0, 2}, {1, pi, 1}};
    // In the rows a horizontal direction gives 2 and a vertical one 0, whether 0 or 2 went in,
    // while 1 stays as it is.
    for (const auto &c : cases)
        EXPECT_EQ(EdDirectNode::flippedAlignment(c.vertical, c.direction), c.flipped)
            << c.vertical << " " << c.direction;

    EditorConnector *connector = line(FPoint(0, 0), FPoint(100, 0));
    EdDirectNode *node = arrow(connector->firstSegment(), FPoint(50, -10));
    LabelFact onTop;
    onTop.type = "event";
    onTop.vAlign = 0;
    auto *label = new EditorLabel(node, &onTop, &collection, FPoint(), &testStyle, &testStyle);
    label->setText("go");
    node->placeLabels();  // angle 0: above the anchor, by the gap
    EXPECT_EQ(label->verticalAlignment(), 2);
    // The anchor is at y = -10 and the gap is 4, so the label's lower edge is at -14.
    EXPECT_FLOAT_EQ(label->getBox().y() + label->getBox().height, -10 - 4);
    EXPECT_FLOAT_EQ(label->getBox().center().x, 50);
    connector->setEndPoint(FPoint(50, 100));  // pointing down: below
    connector->firstSegment()->updateAttached();
    EXPECT_EQ(label->verticalAlignment(), 0);
    // Now the upper edge is 4 below the anchor. The line is slanted, so the anchor is read from
    // the node instead of being written out.
    EXPECT_FLOAT_EQ(label->getBox().y(), node->position().y + 4);
}

struct HiddenListTest : testing::ComponentFixture {
    HiddenListTest()
    {
        collection.setDevice(&device);
        list = new ListNode(&collection, CompKnowledgeDB::findCompFact("link_attr_box"),
                            new GrRectangle(&collection, FPoint(0, 0), 120, 40));
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> listed;
        for (ReuseNono *node : list->hiddenNodes())
            listed.emplace_back(node->FIComponent::findLabel("name_type")->value().view());
        return listed;
    }
    std::vector<float> indexes()
    {
        std::vector<float> stored;
        // A hidden node is not drawn anywhere, so its x holds its index in the list.
        for (ReuseNono *node : list->hiddenNodes()) stored.push_back(node->x());
        return stored;
    }

    GrRecordingDevice device;
    ListCollection collection;
    // The fixture does not delete it, which lets a test delete the list itself.
    ListNode *list;
};

TEST_F(HiddenListTest, ARebuildOfReorderedNamesKeepsEveryNodeInTheNewOrder)
{
    ASSERT_EQ(list->rebuildFrom("a,b,c"), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(indexes(), (std::vector<float>{0, 1, 2}));
    // The pointers are copied because the rebuild reorders the list's own sequence.
    std::vector<ReuseNono *> before;
    for (ReuseNono *node : list->hiddenNodes()) before.push_back(node);
    ASSERT_EQ(list->rebuildFrom("c,a,b"), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(indexes(), (std::vector<float>{0, 1, 2}));
    // "c" was third and is now first, held by the same node. A rebuild that made new nodes with
    // the right names would pass the check of the names but fail here.
    EXPECT_EQ(list->hiddenNodes()[0], before[2]);
    EXPECT_EQ(list->hiddenNodes()[1], before[0]);
    // Three nodes in the collection as well: none was made twice or left behind.
    EXPECT_EQ(collection.connectedNodes().count(), 3);

    ASSERT_EQ(list->rebuildFrom("c,d"), 0);  // a and b go, d is new
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(list->hiddenNodes()[0], before[2]);
    EXPECT_EQ(collection.connectedNodes().count(), 2);
    VtList<FIComponent> contained;
    int open = 1;
    list->containedComponents(contained, open);
    EXPECT_EQ(contained.count(), 2);
}

TEST_F(HiddenListTest, ARefusedTextDeletesNoNode)
{
    ASSERT_EQ(list->rebuildFrom("a,b"), 0);
    // verify() answers 0 for a refused text and 1 for a good one, whereas a rebuild returns 0 for
    // success. Neither call may change the nodes, which the names below confirm.
    EXPECT_EQ(list->verify("attributes", "a!"), 0);
    EXPECT_EQ(list->verify("attributes", "x,y"), 1);
    EXPECT_EQ(list->rebuildFrom("x!"), -1);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(collection.connectedNodes().count(), 2);
}

TEST_F(HiddenListTest, HiddenNodesSortByTheirStoredIndexAndOutliveTheirHolder)
{
    ASSERT_EQ(list->rebuildFrom("a,b,c"), 0);
    // Gives "a" the index 5, so the stored indexes are 5, 1 and 2 and sorting puts it last.
    list->hiddenNodes()[0]->setPosition(5, 5);
    list->sortByIndex();
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c", "a"}));
    ReuseNono *first = list->hiddenNodes()[0];
    EXPECT_EQ(first->isEmbedded(), 1);
    delete first;  // leaves the list
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "a"}));
    ReuseNono *kept = list->hiddenNodes()[0];
    delete list;
    // The hidden nodes are not deleted with their list, so its destructor has to clear their
    // holder; a pointer left there would dangle.
    EXPECT_EQ(kept->holder(), nullptr);
}

// Stored records of the tests: a list node and a hidden node on the component given.
Node storedList(const testing::Ident &ident)
{
    testing::StateBytes state = testing::partState({"Graph", 1});
    // The sections and values are written in the order they are read, so they must not be
    // rearranged. The four numbers are the position and the size.
    state.section("Component").text("link_attr_box").section("GraphComponent").section("Node");
    state.real(0).real(0).real(120).real(40);
    return testing::loadedHandle<Node>(ident, std::move(state));
}

ConnectedNode storedHidden(const testing::Ident &ident, const testing::Ident &owner)
{
    testing::StateBytes state = testing::partState({"Graph", 1});
    state.section("Component").text("link_attrib").section("GraphComponent").section("ConnectedNode");
    // The owner is stored as a reference by identity and comes last; loading the node looks it up
    // in the collection.
    state.real(0).real(0).real(0).real(0).ref(owner);
    return testing::loadedHandle<ConnectedNode>(ident, std::move(state));
}

TEST_F(HiddenListTest, AStoredHiddenNodeJoinsItsStoredOwnerOrStaysUnattachedAsItWas)
{
    // Must be made before the hidden node that names it as owner, as that one looks for its holder
    // while it is constructed.
    auto *stored =
        new ListNode(&collection, storedList({"Node", 50}), 0, CompKnowledgeDB::findCompFact("link_attr_box"),
                     new GrRectangle(&collection, FPoint(0, 0), 120, 40));
    const CompFact *fact = CompKnowledgeDB::findCompFact("link_attrib");
    auto *held = new ReuseNono(&collection, storedHidden({"ConnectedNode", 51}, {"Node", 50}), 0, fact,
                               new GrDummyNode(&collection));
    EXPECT_EQ(held->holder(), stored);
    EXPECT_EQ(stored->hiddenNodes().count(), 1);
    auto *orphan = new ReuseNono(&collection, storedHidden({"ConnectedNode", 52}, {"Node", 99}), 0, fact,
                                 new GrDummyNode(&collection));
    EXPECT_EQ(orphan->holder(), nullptr);
    orphan->prepare();
    orphan->commit();
    // Its owner, 99, is not in the collection. Preparing and committing must not count that as an
    // edit, or the stored reference to the owner would be overwritten.
    EXPECT_EQ(orphan->state(), FIObject::Unchanged);
}

}  // namespace
}  // namespace pim
