// The semantic model against the test peer's semantic model service: which interface each
// request names, what a model holds while it lives, narrowing of answered objects, states that
// lack a section, and the property cache's fill.

#include "orb/admin/orb_admin.h"
#include "orb/admin/remoteimp.h"
#include "orb/tests/peerfixture.h"
#include "orb/wire/obid.h"
#include "repository/context/semantic/smconnector.h"
#include "repository/context/semantic/smfilemodel.h"
#include "repository/context/semantic/smnode.h"
#include "repository/context/semantic/smphasemodel.h"
#include "repository/context/semantic/smtypedb.h"
#include "repository/model/cachedstate.h"

#include <gtest/gtest.h>

#include <memory>

namespace pim::testing {
namespace {

// The scenario text below spells out the same number for its implementation and repository, so a
// change here must be made there too, or the handles would name an implementation the peer does
// not describe.
constexpr std::uint32_t repositoryImpl = 196609;

// The rules are pasted between the brackets of a JSON array, so the argument is zero or more
// objects separated by commas, without brackets of its own. Among the objects, node 910 stands on
// diagram component 130 and has 911 as its opposite, connector 920 runs between the two, and 950
// is the node whose state is broken.
std::string semanticScenario(const std::string &rules = "")
{
    return R"({"implementations": [{"id": 196609, "name": "ACME", "protocol": "tcp", "policy": 0, "host": "127.0.0.1"}],
  "repository": {"implementation": 196609, "corporate": {"name": "ACME", "projects": [{"name": "billing",
    "configs": [{"name": "main", "versions": [{"number": "1.0"}]}],
    "phases": [{"name": "analysis", "type": "analysis", "versions": [{"number": "2.0"}]}]}]},
    "diagrams": [{"serial": 100, "name": "orders", "kind": "graph", "project": 3, "file": {"serial": 101, "name": "orders"},
                  "nodes": [{"serial": 130, "type": "cad_class"}]}]},
  "semantic": {"factory": 900, "project": 3, "nested": false, "objects": [
    {"serial": 910, "kind": "node", "type": "Class", "components": [130], "opposites": [911]},
    {"serial": 911, "kind": "node", "type": "Class"},
    {"serial": 920, "kind": "connector", "type": "CAD Association", "from": 910, "to": 911},
    {"serial": 950, "kind": "node", "type": "Class", "brokenState": true}]},
  "rules": [)" +
           rules + "]}";
}

template <class Handle> Handle handleOf(const char *cls, std::uint32_t serial)
{
    return Handle(ORB_object(OBID(serial, 0x7F000001, 0, cls, repositoryImpl, 0)));
}

struct SemanticModelTest : ::testing::Test {
    explicit SemanticModelTest(const std::string &rules = "") : fixture(semanticScenario(rules)) {}
    // The body of a destructor runs before the members are destroyed, so the cached states are
    // released while the peer is still there.
    ~SemanticModelTest() override { releaseCachedStates(); }

    // Counts the requests logged so far for one method of one interface. Zero is as useful as one
    // here: several tests use it to show that a call was refused before anything was sent.
    std::size_t sent(const char *interface, int method) const
    {
        return fixture.peer.requestsTo(interface, method).size();
    }
    ConfigVersion config = handleOf<ConfigVersion>("ConfigVersion", 8);
    PhaseVersion phase = handleOf<PhaseVersion>("PhaseVersion", 12);
    PeerFixture fixture;
};

TEST_F(SemanticModelTest, AModelHoldsItsImplementationAndDestroysItsRemoteModelBare)
{
    // Held by pointer so that the test can end the model's life in mid-test and look at what
    // follows.
    auto model = std::make_unique<SMFileModel>(config, handleOf<FileVersion>("Graph", 100));
    ASSERT_FALSE(model->remoteModel().isNull());
    RemoteImp *implementation = ORB_admin::instance()->knownImplementation(repositoryImpl);
    ASSERT_NE(implementation, nullptr);
    EXPECT_TRUE(implementation->pinned());
    // The two calls go to the same remote model but name different interfaces: the project is
    // asked of SMRepFileModel, the objects of the more general SMRepModel. The counts below tell
    // them apart.
    model->remoteModel()->project();
    VtList<SMObject> found;
    EXPECT_EQ(model->getSMObjects(SMTypeDB::find("Class"), found), 0);
    EXPECT_EQ(sent("SMRepFileModel", 1), 1u);
    EXPECT_EQ(sent("SMRepModel", 4), 1u);
    model.reset();
    // The implementation is pinned only for as long as the model lives; its entry outlasts the
    // model and can still be asked.
    EXPECT_FALSE(implementation->pinned());
    const std::vector<LoggedRequest> destroyed = fixture.peer.requestsTo("SMRepModel", 3);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].field("args"), "");
}

TEST_F(SemanticModelTest, AConnectorAnswerNarrowsToAConnectorOnly)
{
    SMPhaseModel model(config, phase);
    const ORB_Sequence<SMRepObject> answer = model.getRepModel()->getSMObjects("CAD Association");
    ASSERT_EQ(answer.count(), 1);
    // Narrowing to the wrong class yields a null handle instead of an error, so the one answered
    // object, connector 920, is null as a node and valid as a connector.
    EXPECT_TRUE(SMRepNode(ORB_object(answer.elementAt(0))).isNull());
    EXPECT_FALSE(SMRepConnector(ORB_object(answer.elementAt(0))).isNull());
    VtList<SMConnector> connectors;
    SMObject *node = model.getSMObject(handleOf<Component>("Node", 130));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(dynamic_cast<SMNode *>(node)->getGraphComponents().count(), 1);
}

TEST_F(SemanticModelTest, ANullItemTravelsAsTheNilIdentifierOnlyWhereItMayBeNull)
{
    SMPhaseModel model(config, phase);
    SMObject *node = model.getSMObject(handleOf<Component>("Node", 130));
    ASSERT_NE(node, nullptr);
    VtList<SMObject> opposites;
    // The optional item is left out, and the call still succeeds and finds the one opposite, 911.
    EXPECT_EQ(node->getOppositeObjects(SMTypeDB::find("CAD Association"), SMTypeDB::any(), opposites), 0);
    ASSERT_EQ(opposites.count(), 1);
    // Six words of four bytes, each written as eight hexadecimal digits, make 48 zeros. The empty
    // class name takes one word because only its length is sent.
    const std::string nil(48, '0');  // serial, host, time, an empty class, implementation, user data
    const std::string args = fixture.peer.requestsTo("SMRepObject", 4).at(0).field("args");
    // Looks at the last 56 digits: the 48 of the nil identifier, then one more word with the value
    // 2.
    EXPECT_EQ(args.substr(args.size() - nil.size() - 8), nil + "00000002");
    VtList<SMObject> named;
    // Here the item is required, so a null one is refused on the client's side: the result is -1,
    // the list stays empty and no request goes out.
    EXPECT_EQ(model.getNamedSMObjects(SMTypeDB::find("Class"), Item(), named), -1);
    EXPECT_EQ(named.count(), 0);
    EXPECT_EQ(sent("SMRepModel", 5), 0u);
}

TEST_F(SemanticModelTest, AStateWithoutTheObjectsSectionLeavesItUnloaded)
{
    const SMRepNode broken = handleOf<SMRepNode>("SMRepNode", 950);
    EXPECT_EQ(broken->typeName(), String());
    ASSERT_GE(ExceptionHandler::current()->count(), 1);
    bool sectionNamed = false;
    // Goes through all the messages, since the one about the section need not be the first or the
    // only one raised.
    for (int i = 0; i < ExceptionHandler::current()->count(); ++i)
        sectionNamed |= ExceptionHandler::current()->at(i).number() == 120026;
    EXPECT_TRUE(sectionNamed);
    // The proxy must not pass for loaded after reading an incomplete state.
    EXPECT_EQ(static_cast<ORB_proxy *>(broken.proxy())->state(), ORB_proxy::stale);
}

TEST_F(SemanticModelTest, AModelWithoutItsVersionRaisesAndAsksNothing)
{
    SMPhaseModel model(config, PhaseVersion());
    // Without a phase version the model is made with no remote counterpart and the factory is not
    // asked. Later queries fail with -1 instead of calling through the null handle.
    EXPECT_TRUE(model.remoteModel().isNull());
    VtList<SMObject> found;
    EXPECT_EQ(model.getSMObjects(SMTypeDB::find("Class"), found), -1);
    EXPECT_EQ(sent("SMFactory", 1), 0u);
    EXPECT_EQ(sent("SMRepModel", 4), 0u);
}

// The rule makes the peer answer the first request for method 3 of SMRepObject with a message, and
// it applies once.
struct FailingFillTest : SemanticModelTest {
    FailingFillTest()
        : SemanticModelTest(R"({"iface": "SMRepObject", "method": 3, "times": 1,
                                "answer": {"messages": [[2, 181099, "no work item today"]]}})")
    {}
};

TEST_F(FailingFillTest, AFillThatRaisedIsTriedAgain)
{
    SMPhaseModel model(config, phase);
    SMObject *node = model.getSMObject(handleOf<Component>("Node", 130));
    ASSERT_NE(node, nullptr);
    // Drops whatever the set-up raised, so that the count after the fill belongs to the fill
    // alone.
    ExceptionHandler::current()->clear();
    EXPECT_EQ(node->getProperties().count(), 0);
    EXPECT_GT(ExceptionHandler::current()->count(), 0);
    ExceptionHandler::current()->clear();
    // The work item was fetched (null) and kept; the fill itself raised nothing this time.
    EXPECT_EQ(node->getProperties().count(), 0);
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
    // Two fills, one request: the null answer is remembered even though a message came with it.
    // Treating null as not yet asked would send the request again.
    EXPECT_EQ(sent("SMRepObject", 3), 1u);
    EXPECT_EQ(node->getItem(0, String(), String(), 0), Item());
    EXPECT_EQ(node->getItem(0, String(), String(), 0), Item());
    // The same holds for the item: both calls return null, yet method 2 went out only once in the
    // whole test.
    EXPECT_EQ(sent("SMRepObject", 2), 1u);
}

}  // namespace
}  // namespace pim::testing
