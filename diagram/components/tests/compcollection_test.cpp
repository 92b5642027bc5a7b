// The component collection: its order of components, the factories the base refuses, the
// selection lists through selecting, hiding, destroying and the collection's own end, commits
// that write only what changed, and renames through the repository's test peer.

#include "diagram/components/tests/collectionfixture.h"
#include "diagram/image/tests/propinfopeer.h"
#include "orb/tests/wirefixture.h"
#include "repository/interfaces.h"

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

using testing::BoxNode;
using testing::CollectionFixture;
using testing::PlainCoNode;
using testing::TestCollection;
using wire::raisedNumbers;

// Builds small diagrams and checks what the collection keeps about them, in two ways. The
// fixture's tests make nodes, connectors and bends directly in memory, drawn on the recording
// device, then select, destroy or commit them and look at the collection's lists. The tests after
// it load diagram 100 from a scripted peer instead, so that loading, preparing and renaming pass
// through the repository interface. In both, edits stay in the drawn components until commitAll()
// carries them into the image, where the change lists record them.
struct CompCollectionTest : CollectionFixture {
    BoxNode *box(float x) { return collection.box("cad_class", FRectangle(FPoint(x, 0), 40, 20)); }
    // The line starts at (40, 10), the middle of the right edge of box(0), and ends at (100, 10),
    // the left edge of box(100). Most tests pass no target, which leaves the end free.
    EditorConnector *connector(EditorComponent *from, EditorComponent *to)
    {
        return collection.connect("association", FPoint(40, 10), from, to, FPoint(100, 10));
    }
    // A vertex of its own after the first segment, which is selectable.
    EditorSegment *bend(EditorConnector *connector)
    {
        // The new vertex goes in directly after the first segment, so it lies between the
        // connector's start and its end. It has to be shown as well, because the selection lists
        // leave out hidden components.
        auto *segment = rttiCast<EditorSegment>(
            collection.newSegment("Segment", FPoint(70, 40), connector, connector->firstSegment()));
        segment->show();
        return segment;
    }
    // A selected component is listed by its kind, so the selection is empty only when the four
    // lists are.
    bool selectionEmpty()
    {
        return collection.selectedNodes().isEmpty() && collection.selectedConnectors().isEmpty() &&
               collection.selectedSegments().isEmpty() && collection.selectedConnectedNodes().isEmpty();
    }
};

TEST_F(CompCollectionTest, ComponentsComeNodesFirstThenConnectorsThenConnectedNodes)
{
    BoxNode *first = box(0);
    EditorConnector *joining = connector(first, nullptr);
    auto *sitting = new PlainCoNode(&collection, "propagation", joining->firstSegment());
    // Made last but expected at index 1: components are grouped by kind first, and creation order
    // counts only within a kind.
    BoxNode *second = box(100);
    bend(joining);
    ASSERT_EQ(collection.componentCount(), 4);  // segments are not counted
    EXPECT_EQ(collection.componentAt(0), first);
    EXPECT_EQ(collection.componentAt(1), second);
    EXPECT_EQ(collection.componentAt(2), joining);
    EXPECT_EQ(collection.componentAt(3), sitting);
    // An index just past the end or below zero answers null, so callers can probe without checking
    // the count.
    EXPECT_EQ(collection.componentAt(4), nullptr);
    EXPECT_EQ(collection.componentAt(-1), nullptr);
}

TEST_F(CompCollectionTest, TheBaseCollectionCreatesNoComponents)
{
    // TestCollection overrides the loading factories and newLabel() but not these three, so the
    // calls reach CompCollection itself. Each returns null and raises its own message, expected
    // below in the order of the calls.
    EXPECT_EQ(collection.newNode("cad_class", FPoint(0, 0)), nullptr);
    EXPECT_EQ(collection.newConnector("association", FPoint(0, 0), nullptr, nullptr), nullptr);
    EXPECT_EQ(collection.newConnectedNode("propagation", FPoint(0, 0), nullptr), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{251004, 251005, 251006}));
    EXPECT_EQ(collection.componentCount(), 0);
}

TEST_F(CompCollectionTest, TheListsHoldExactlyTheSelectedShownComponents)
{
    BoxNode *node = box(0);
    EditorConnector *joining = connector(node, nullptr);
    EditorSegment *vertex = bend(joining);
    joining->firstSegment()->select();  // the start vertex has no handles
    EXPECT_TRUE(collection.selectedSegments().isEmpty());
    node->select();
    joining->select();
    vertex->select();
    EXPECT_EQ(collection.selectedNodes().count(), 1);
    EXPECT_EQ(collection.selectedConnectors().count(), 1);
    EXPECT_EQ(collection.selectedSegments().count(), 1);
    // Hiding takes the vertex off the list without ending its selection: show() alone lists it
    // again, with no second select(). Only deselectAll() clears selection() too.
    vertex->hide();
    EXPECT_TRUE(collection.selectedSegments().isEmpty());
    vertex->show();
    EXPECT_EQ(collection.selectedSegments().first(), vertex);
    collection.deselectAll();
    EXPECT_TRUE(selectionEmpty());
    EXPECT_EQ(vertex->selection(), nullptr);
}

TEST_F(CompCollectionTest, DestroyedSelectedComponentsLeaveTheLists)
{
    BoxNode *node = box(0);
    EditorConnector *joining = connector(node, nullptr);
    EditorSegment *vertex = bend(joining);
    auto *sitting = new PlainCoNode(&collection, "propagation", vertex);
    for (EditorComponent *component : std::initializer_list<EditorComponent *>{node, joining, vertex, sitting})
        component->select();
    // The connected node sits on the vertex, and the vertex goes with its connector, so it is
    // deleted first, while its owner still exists. Deleting in the other order would leave the
    // test holding a pointer into a connector already gone.
    delete sitting;
    delete joining;  // with its segments
    EXPECT_TRUE(collection.selectedSegments().isEmpty());
    EXPECT_TRUE(collection.selectedConnectors().isEmpty());
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
    delete node;
    EXPECT_TRUE(selectionEmpty());
    EXPECT_EQ(collection.componentCount(), 0);
}

TEST_F(CompCollectionTest, ACollectionDiesWithItsSelection)
{
    // This local collection hides the fixture's member of the same name, so that its end can come
    // inside the test. No device is set on it.
    auto collection = std::make_unique<TestCollection>();
    BoxNode *node = collection->box("cad_class", FRectangle(FPoint(0, 0), 40, 20));
    EditorConnector *joining = collection->connect("association", FPoint(40, 10), node, nullptr, FPoint(100, 10));
    auto *vertex =
        rttiCast<EditorSegment>(collection->newSegment("Segment", FPoint(70, 40), joining, joining->firstSegment()));
    vertex->show();
    auto *sitting = new PlainCoNode(collection.get(), "propagation", vertex);
    for (EditorComponent *component : std::initializer_list<EditorComponent *>{node, joining, vertex, sitting})
        component->select();
    // The components are still selected here, and the destructors of the box and the connected
    // node deselect them. PlainCoNode uses the collection it finds without testing for null, so
    // components must go while their collection can still be found.
    collection.reset();  // clean under the address sanitizer
}

TEST_F(CompCollectionTest, CommitAllWritesOnlyWhatChanged)
{
    BoxNode *node = box(0);
    EditorConnector *joining = connector(node, nullptr);
    bend(joining);
    // setText() changes only the editor label; the value in the image follows at commitAll(),
    // which the expectation on value() checks.
    dynamic_cast<EditorLabel *>(joining->headSegment()->findLabel("name"))->setText("owns");
    collection.commitAll();
    EXPECT_EQ(node->sizeX(), 40);
    EXPECT_EQ(joining->headSegment()->findLabel("name")->value(), "owns");
    // Empties the change lists, so that whatever the next commitAll() records is new. With nothing
    // edited in between, it must record nothing.
    collection.commitChanges();
    collection.commitAll();
    EXPECT_TRUE(collection.nodeChanges().isEmpty());
    EXPECT_TRUE(collection.connectorChanges().isEmpty());
    EXPECT_TRUE(collection.segmentChanges().isEmpty());
    EXPECT_TRUE(collection.labelChanges().isEmpty());
    // The box moves down by 30 and takes the attached start vertex along. The bend at (70, 40) and
    // the free end stay, hence one changed node and one changed segment.
    node->moveTo(FPoint(0, 30));
    collection.commitAll();
    EXPECT_EQ(collection.nodeChanges().count(), 1);
    EXPECT_EQ(collection.segmentChanges().count(), 1);  // the start followed the node
}

TEST_F(CompCollectionTest, PreparingAnEmptyCollectionOnlyLaysItOut)
{
    // Zero is the success result, and no drawing objects may appear for a collection without
    // components.
    EXPECT_EQ(collection.prepareAll(), 0);
    EXPECT_TRUE(collection.objects().isEmpty());
}

// Diagram 100 of the peer with two classes, an association between them bent once, and the
// first class's name referring to item 500, which is also the item of the diagram's file.
const char *const collectionParts = R"(,
       "nodes": [{"serial": 130, "type": "cad_class", "x": 0, "y": 0, "sizeX": 40, "sizeY": 20},
                 {"serial": 131, "type": "cad_class", "x": 200, "y": 0, "sizeX": 40, "sizeY": 20}],
       "connectors": [{"serial": 140, "type": "association", "from": 130, "to": 131, "endX": 200, "endY": 10}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "next": 151, "startX": 40, "startY": 10},
                    {"serial": 151, "type": "Segment", "connector": 140, "previous": 150, "startX": 100, "startY": 50}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "Order Line"}],
       "itemRefs": [{"serial": 170, "label": 160, "begin": 0, "length": 5, "spacedName": "Order", "type": "cl",
                     "scope": "scopePhase", "item": 500}])";

// Adds the diagram's parts behind the item references of the property scenario. The marker must
// match that scenario's text exactly, since the position found is used unchecked. The inserted
// text continues a JSON object, so diagramFields, when not empty, must begin with a comma as
// collectionParts does.
std::string collectionScenario(const std::string &rules = "", const std::string &diagramFields = "")
{
    std::string scenario = testing::propertyScenario(rules);
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), collectionParts + diagramFields);
    return scenario;
}

struct CollectionPeer : testing::PropertyPeer {
    explicit CollectionPeer(const std::string &diagramFields = "")
        : PropertyPeer(Scenario{collectionScenario("", diagramFields)})
    {
        // The peer tests do not use the component fixture, so the knowledge is set up here, before
        // a collection loads: loadNode() and loadConnector() look up component facts by type.
        initAllKnowledge();
    }

    // The configuration the rename is made in; the peer does not look it up.
    const ConfigVersion context{testing::peerId("ConfigVersion", 900)};

    // The first label of node 130, "Order Line" as loaded. Null if the node was not loaded, has no
    // label, or its label is no EditorLabel.
    EditorLabel *className(TestCollection &collection)
    {
        const FINode *named = collection.findNode(Node(testing::peerId("Node", 130)));
        return named && !named->labels().isEmpty() ? dynamic_cast<EditorLabel *>(named->labels().first()) : nullptr;
    }
};

const Graph orders()
{
    return Graph(testing::peerId("Graph", 100));
}

TEST(CompCollectionPeerTest, LoadingBuildsHiddenComponentsThatPrepareShows)
{
    // The peer comes before the collection so that it is there for the load and is destroyed after
    // the collection.
    CollectionPeer fixture;
    TestCollection collection;
    ASSERT_EQ(collection.load(orders()), 0);
    // Two classes and one association; the two segments and the label do not count. Nodes come
    // first, so the association is at index 2.
    ASSERT_EQ(collection.componentCount(), 3);
    auto *association = rttiCast<EditorConnector>(collection.componentAt(2));
    ASSERT_NE(association, nullptr);
    EXPECT_FALSE(association->shown());
    EXPECT_EQ(association->headSegment()->live(), 0);
    EXPECT_EQ(collection.prepareAll(), 0);
    EXPECT_TRUE(association->shown());
    EXPECT_EQ(association->headSegment()->live(), 1);
    ASSERT_NE(fixture.className(collection), nullptr);
    EXPECT_EQ(fixture.className(collection)->text(), "Order Line");
    // Stored vertices stay as loaded; the line is clipped at both classes.
    EXPECT_EQ(association->firstSegment()->next()->vertex(), FPoint(100, 50));
    // The start, the stored bend at (100, 50) and the end.
    EXPECT_EQ(association->line()->pointCount(), 3);
    // Preparing must not count as editing. A loaded BoxNode begins as a 40 by 20 rectangle at the
    // origin, so the class stored at x = 200 matches its record only once its stored position has
    // been applied.
    collection.commitAll();
    EXPECT_TRUE(collection.nodeChanges().isEmpty());
    EXPECT_TRUE(collection.segmentChanges().isEmpty());
    EXPECT_TRUE(collection.connectorChanges().isEmpty());
    EXPECT_TRUE(collection.labelChanges().isEmpty());
}

TEST(CompCollectionPeerTest, ARenameReachesTheImageAndShowsAtOnce)
{
    CollectionPeer fixture;
    TestCollection collection;
    ASSERT_EQ(collection.load(orders()), 0);
    collection.prepareAll();
    // The reference covers characters 0 to 4 of "Order Line". Only that stretch is replaced, so "
    // Line" stays and the label becomes "Purchase Line", both in the image and in the drawn text,
    // with no further prepareAll().
    EXPECT_EQ(collection.renameRefs(Item(testing::peerId("Item", 500)), "Purchase", 0, fixture.context), 0);
    EXPECT_EQ(fixture.className(collection)->value(), "Purchase Line");
    EXPECT_EQ(fixture.className(collection)->text(), "Purchase Line");
    EXPECT_NE(ORB_object(collection.graph()), ORB_object(orders()));  // the file's item was renamed
    // One request is expected, naming the loaded diagram as locked, although the collection holds
    // a different graph object afterwards.
    const std::vector<std::string> renames = fixture.decoded("ItemFinder", 7);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0], "renameRefs Item#500 'Purchase' useOld=0 locked=Graph#100");
}

TEST(CompCollectionPeerTest, ARefusedRenameLeavesTheImageUnchanged)
{
    // Scripts the peer to answer the rename with -1, which renameRefs() must hand back to its
    // caller.
    CollectionPeer fixture(R"(, "renameRefs": {"result": -1})");
    TestCollection collection;
    ASSERT_EQ(collection.load(orders()), 0);
    collection.prepareAll();
    EXPECT_EQ(collection.renameRefs(Item(testing::peerId("Item", 500)), "Purchase", 0, fixture.context), -1);
    EXPECT_EQ(fixture.className(collection)->value(), "Order Line");
    EXPECT_EQ(ORB_object(collection.graph()), ORB_object(orders()));
    EXPECT_TRUE(collection.labelChanges().isEmpty());
    // The request was still sent once, so the refusal is the peer's answer and not a check made
    // before asking.
    EXPECT_EQ(fixture.decoded("ItemFinder", 7).size(), 1u);
}

}  // namespace
}  // namespace pim
