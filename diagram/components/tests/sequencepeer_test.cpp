// A stored sequence diagram loaded into its collection against the repository's test peer:
// records whose state came with the load are read as they are, only those without it are
// fetched, each once, and a record whose fetch is refused builds nothing, the broker's message
// raised, while the rest of the diagram loads and shows.

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/tests/sequencefixture.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/tests/propinfopeer.h"
#include "orb/tests/wirefixture.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/graph.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::peerId;
using testing::PropertyPeer;
using wire::raisedNumbers;

// Two objects with a message each way, a box and a termination; 131, 141 and 151 come
// without their state. A third object has a damaged position and size and a name that does not
// parse.
const char *const sequenceParts = R"(,
       "nodes": [{"serial": 130, "type": "etd_object", "x": 100, "y": 100, "sizeX": 3, "sizeY": 200},
                 {"serial": 131, "type": "etd_object", "x": 300, "y": 100, "sizeX": 3, "sizeY": 250,
                  "withoutState": true},
                 {"serial": 132, "type": "etd_object", "x": NaN, "y": 100, "sizeX": 3, "sizeY": Infinity}],
       "connectors": [{"serial": 140, "type": "etd_event", "from": 130, "to": 131, "width": 1,
                       "endX": 301.5, "endY": 150},
                      {"serial": 141, "type": "etd_event", "from": 131, "to": 130, "width": 1,
                       "endX": 101.5, "endY": 200, "withoutState": true}],
       "connectedNodes": [{"serial": 150, "type": "in_scope_region", "from": 130, "x": 99, "y": 140,
                           "sizeX": 5, "sizeY": 90},
                          {"serial": 151, "type": "object_termination", "from": 131, "x": 0, "y": 0,
                           "sizeX": 30, "sizeY": 30, "withoutState": true}],
       "segments": [{"serial": 160, "type": "Segment", "connector": 140, "startX": 101.5, "startY": 150},
                    {"serial": 161, "type": "Segment", "connector": 141, "startX": 301.5, "startY": 200}],
       "labels": [{"serial": 170, "component": 130, "type": "name_type", "value": "a:Order"},
                  {"serial": 171, "component": 131, "type": "name_type", "value": "b:Shop"},
                  {"serial": 172, "component": 160, "type": "event", "value": "pay"},
                  {"serial": 173, "component": 132, "type": "name_type", "value": "::\"q\"/:\n{[$"}])";

std::string sequenceScenario(const std::string &rules)
{
    std::string scenario = testing::propertyScenario(rules);
    // Finds the end of the reference list by its literal text and puts the diagram's parts right
    // after it. The parts begin with a comma, so they continue the same object. The literal must
    // occur in exactly this form in the property scenario, because the result of the search is
    // used unchecked.
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), sequenceParts);
    return scenario;
}

// Connects a client to the peer with the sequence scenario and holds the collection that the tests
// load. The rules given are passed into the scenario and can change how the peer answers single
// requests.
struct SequencePeer : PropertyPeer {
    explicit SequencePeer(const std::string &rules = "") : PropertyPeer(Scenario{sequenceScenario(rules)})
    {
        // The knowledge and the property info are in place before a test can call load.
        initAllKnowledge();
        diagram.setPropertyInfo(&info);
    }
    // Runs before any member is destroyed, so the components go while the display resources, the
    // property info and the peer still exist.
    ~SequencePeer() { diagram.clear(); }

    // The serials whose state the client fetched, in their order.
    std::vector<int> fetched() const
    {
        std::vector<int> serials;
        // The peer logs every kind of request; a state fetch is one with kind 1 and method 0, the
        // same pair that the refusing rules further down match.
        for (const LoggedRequest &line : peer.requests())
            if (line.number("kind") == 1 && line.number("method") == 0) serials.push_back(line.number("targetSerial"));
        return serials;
    }
    int load() { return diagram.load(Graph(peerId("Graph", 100))); }

    // Declared before the diagram, whose initialiser takes the resources and the addresses of the
    // styles and pens in them.
    testing::SequenceResources resources;
    PIPropInfo info;
    ETDCompCollection diagram{resources.resources, &resources.underlined, &resources.underlinedEdit,
                              &resources.initiatorPen, &resources.terminationPen};
};

TEST(SequencePeerTest, LoadingFetchesOnlyTheRecordsThatCameWithoutState)
{
    SequencePeer fixture;
    ASSERT_EQ(fixture.load(), 0);
    EXPECT_TRUE(raisedNumbers().empty());
    // One record of each sort came without state. The exact list also proves that none was fetched
    // twice and that nodes come before connectors, and connectors before connected nodes.
    EXPECT_EQ(fixture.fetched(), (std::vector<int>{131, 141, 151}));

    ETDCompCollection &diagram = fixture.diagram;
    auto *shop = rttiCast<EvTraceObject>(diagram.findNode(Node(peerId("Node", 131))));
    auto *back = rttiCast<EventConnector>(diagram.findConnector(Connector(peerId("Connector", 141))));
    auto *cross = rttiCast<ObjectTermination>(diagram.findConnectedNode(ConnectedNode(peerId("ConnectedNode", 151))));
    ASSERT_TRUE(shop && back && cross);
    // This is the height from the fetched state; the usual height of a lifeline is 200, so a
    // default would show.
    EXPECT_EQ(shop->storedHeight(), 250);
    EXPECT_EQ(shop->labelVAlign(), 0);
    ASSERT_EQ(diagram.prepareAll(), 0);
    EXPECT_EQ(shop->boundingBox(), FRectangle(FPoint(300, 100), 3, 250));
    // The stored position 0, 0 is not used: the cross is centred under the foot of its lifeline.
    // The lifeline's centre is 300 + 1.5 and the cross is 30 wide, which gives 286.5; the foot is
    // at 100 + 250 = 350.
    EXPECT_EQ(cross->position(), FPoint(286.5f, 350));
    EXPECT_EQ(back->endPoint(), FPoint(101.5f, 200));
    // Preparing the diagram and reading its geometry must not fetch anything again.
    EXPECT_EQ(fixture.fetched().size(), 3u);

    auto *damaged = rttiCast<EvTraceObject>(diagram.findNode(Node(peerId("Node", 132))));
    ASSERT_NE(damaged, nullptr);
    // One unusable coordinate discards the whole position, so the valid y of 100 is lost along
    // with x. The infinite height becomes the usual 200, while the valid width of 3 stays.
    EXPECT_EQ(damaged->boundingBox(), FRectangle(FPoint(0, 0), 3, 200));
    // Committing writes the replaced numbers into the record, so the damaged ones do not survive.
    // The name that does not parse is treated differently: its text stays as it was.
    diagram.commitAll();
    EXPECT_EQ(damaged->storedPosition(), FPoint(0, 0));
    EXPECT_EQ(damaged->storedHeight(), 200);
    EXPECT_EQ(damaged->fiComponent()->labels().first()->value(), "::\"q\"/:\n{[$");  // refused, kept
}

TEST(SequencePeerTest, ARecordWhoseFetchIsRefusedBuildsNothing)
{
    // Refuses the fetch of the termination and of the second message; the lifeline 131, which also
    // came without state, is still answered.
    SequencePeer fixture(R"({"kind": 1, "method": 0, "target": {"serial": 151}, "answer": {"reject": [1, 1]}},
                            {"kind": 1, "method": 0, "target": {"serial": 141}, "answer": {"reject": [1, 1]}})");
    fixture.load();
    EXPECT_FALSE(raisedNumbers().empty());
    // Integer division leaves the thousands, so every number from 120000 to 120999 passes.
    for (int number : raisedNumbers()) EXPECT_EQ(number / 1000, 120) << number;  // the broker's messages
    ETDCompCollection &diagram = fixture.diagram;
    EXPECT_EQ(diagram.findConnectedNode(ConnectedNode(peerId("ConnectedNode", 151))), nullptr);
    EXPECT_EQ(diagram.findConnector(Connector(peerId("Connector", 141))), nullptr);
    EXPECT_NE(diagram.findNode(Node(peerId("Node", 131))), nullptr);
    EXPECT_NE(diagram.findConnectedNode(ConnectedNode(peerId("ConnectedNode", 150))), nullptr);
    EXPECT_EQ(diagram.componentCount(), 5);  // three objects, a message, a box
    // Preparing must also get through a diagram in which a message and a termination of the stored
    // graph have no component.
    diagram.prepareAll();
}

}  // namespace
}  // namespace pim
