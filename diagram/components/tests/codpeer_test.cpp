// A stored collaboration diagram loaded from the repository's test peer, by the peer's request
// log: the records the load brings with their state are built without a request, only those
// without one are fetched; a record whose fetch is refused is not built and the broker's
// message stays; a leg's start or a label's segment connector that cannot be fetched counts as
// no type.

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/collaboration/nlinkconnector.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "diagram/components/tests/codfixture.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/tests/propinfopeer.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grpropagation.h"
#include "repository/interfaces.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::peerId;
using wire::raisedNumbers;

// Diagram 100: an instance with its state, an actor and a message without, an instance whose
// fetch the peer refuses; a link from the instance to the actor, a leg from a diamond the
// diagram lacks, a link without state whose fetch is refused, and their labels.
const char *const collaborationParts = R"json(,
       "nodes": [{"serial": 130, "type": "instance", "x": 0, "y": 0, "sizeX": 120, "sizeY": 40},
                 {"serial": 131, "type": "cod_actor", "x": 300, "y": 0, "sizeX": 30, "sizeY": 50, "withoutState": true},
                 {"serial": 132, "type": "instance", "x": 0, "y": 200, "withoutState": true}],
       "connectors": [{"serial": 140, "type": "link", "from": 130, "to": 131, "endX": 300, "endY": 20},
                      {"serial": 141, "type": "nary_link_conn", "from": 199, "to": 130, "endX": 60, "endY": 40},
                      {"serial": 142, "type": "link", "from": 130, "to": 131, "withoutState": true}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 120, "startY": 20},
                    {"serial": 151, "type": "Segment", "connector": 141, "startX": 60, "startY": 300},
                    {"serial": 152, "type": "Segment", "connector": 142, "startX": 120, "startY": 30}],
       "connectedNodes": [{"serial": 160, "type": "cod_message", "from": 150, "x": 200, "y": 10, "sizeX": 35,
                           "sizeY": 10, "withoutState": true}],
       "labels": [{"serial": 170, "component": 130, "type": "name_type", "value": "a : Person"},
                  {"serial": 175, "component": 140, "type": "role_start", "value": "boss"},
                  {"serial": 171, "component": 150, "type": "name", "value": "knows"},
                  {"serial": 172, "component": 160, "type": "event", "value": "1: ping()"},
                  {"serial": 173, "component": 141, "type": "role", "value": "member"},
                  {"serial": 174, "component": 152, "type": "name", "value": "lost"}],
       "partProperties": [{"serial": 180, "owner": 160, "name": "msg_direction", "value": "forward"},
                          {"serial": 181, "owner": 160, "name": "msg_type", "value": "flat"},
                          {"serial": 182, "owner": 140, "name": "link_start_stereotype", "value": "friend"}])json";

const char *const refusedFetches = R"(
    {"method": 0, "target": {"class": "Node", "serial": 132}, "answer": {"messages": [[2, 130777, "no state"]]}},
    {"method": 0, "target": {"class": "Connector", "serial": 142}, "answer": {"messages": [[2, 130778, "no state"]]}})";

std::string collaborationScenario()
{
    std::string scenario = testing::propertyScenario(refusedFetches);
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), collaborationParts);
    return scenario;
}

struct CodPeer : testing::PropertyPeer {
    CodPeer() : PropertyPeer(Scenario{collaborationScenario()}) { initAllKnowledge(); }

    // The serials whose state the client fetched, in order.
    std::vector<int> fetched() const
    {
        std::vector<int> serials;
        for (const LoggedRequest &line : peer.requests())
            if (line.number("kind") == 1 && line.number("method") == 0) serials.push_back(line.number("targetSerial"));
        return serials;
    }
};

TEST(CodPeerTest, LoadingFetchesOnlyTheRecordsWithoutStateAndBuildsWhatCanBeRead)
{
    CodPeer fixture;
    testing::CodResources styles;
    CODCompCollection collection(styles.resources(), &styles.underlined, &styles.underlinedEdit);
    ASSERT_EQ(collection.load(Graph(peerId("Graph", 100))), 0);

    std::vector<int> fetched = fixture.fetched();
    std::sort(fetched.begin(), fetched.end());
    // The actor, the refused instance, the absent diamond, the message and the refused link:
    // once for itself, once more as the connector of the segment its label sits on.
    EXPECT_EQ(fetched, (std::vector<int>{131, 132, 142, 142, 160, 199}));
    const std::vector<int> raised = raisedNumbers();
    EXPECT_NE(std::find(raised.begin(), raised.end(), 130777), raised.end());
    EXPECT_NE(std::find(raised.begin(), raised.end(), 130778), raised.end());

    EXPECT_NE(collection.findNode(Node(peerId("Node", 131))), nullptr);
    EXPECT_EQ(collection.findNode(Node(peerId("Node", 132))), nullptr);
    EXPECT_EQ(collection.findConnector(Connector(peerId("Connector", 142))), nullptr);
    auto *actor = dynamic_cast<EGraphNode *>(collection.findNode(Node(peerId("Node", 131))));
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->labelVAlign(), 4);  // also when loaded

    // The leg's start cannot be fetched: its role stands at its start.
    auto *leg = dynamic_cast<NLinkConnector *>(collection.findConnector(Connector(peerId("Connector", 141))));
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->association()->startRole(), dynamic_cast<GrText *>(leg->findLabel("role")));
    // A label on a segment whose connector cannot be fetched is of no link.
    const FISegment *orphan = collection.findSegment(Segment(peerId("Segment", 152)));
    ASSERT_NE(orphan, nullptr);
    auto *lost = dynamic_cast<EditorLabel *>(const_cast<FISegment *>(orphan)->findLabel("name"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(typeid(*lost), typeid(SyntaxLabel));
    EXPECT_EQ(lost->fontColor(), &styles.styles[2]);
    // The link's name on its segment takes the link's row.
    const FISegment *named = collection.findSegment(Segment(peerId("Segment", 150)));
    auto *name = dynamic_cast<EditorLabel *>(const_cast<FISegment *>(named)->findLabel("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->fontColor(), &styles.underlined);

    ExceptionHandler::current()->clear();
    EXPECT_EQ(collection.prepareAll(), 0);
    auto *message =
        dynamic_cast<EdMessage *>(collection.findConnectedNode(ConnectedNode(peerId("ConnectedNode", 160))));
    ASSERT_NE(message, nullptr);
    EXPECT_NE(dynamic_cast<GrFullStickArrow *>(message->propagation()->line().endSymbol()), nullptr);
    EXPECT_EQ(fixture.fetched().size(), 6u);  // preparing fetches nothing more
    // A stored link shows its stereotype once prepared.
    auto *link = dynamic_cast<LinkConnector *>(collection.findConnector(Connector(peerId("Connector", 140))));
    ASSERT_NE(link, nullptr);
    auto *boss = dynamic_cast<StSxMWLabel *>(link->findLabel("role_start"));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->prefix().text(), "\xC2\xAB"
                                     "friend\xC2\xBB ");
    EXPECT_EQ(link->association()->startRole(), boss);
}

}  // namespace
}  // namespace pim
