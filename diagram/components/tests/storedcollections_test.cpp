// Stored diagrams of the five kinds opened into their collections through the repository's test
// peer: types of another kind and unknown ones skipped with 251001 or 251002, the message
// generalization's triangle by the stored start, a stored use case generalization's
// stereotype; and a hostile diagram of 5,000 nodes of every kind's types with unknown types,
// NaN and huge geometry and labels of 1 MB, loaded, drawn and destroyed by each collection.

#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/simple/generalizationconnector.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/tests/kindcollection.h"
#include "diagram/image/tests/propinfopeer.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grusdtriangle.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace pim {
namespace {

using testing::peerId;

// Graph 100 of project 3 holding the parts (the contents of a JSON object, after a comma).
std::string storedScenario(const std::string &parts)
{
    // The parts follow directly after the "file" member, which is why they have to bring their
    // leading comma. The diagram's serial 100 is the one StoredPeer::stored() asks for.
    return std::string("{") + testing::peerImplementations + R"(, "rules": [],
  "repository": {
    "implementation": 196609,
    "corporate": {"name": "ACME", "projects": [{"name": "billing"}]},
    "diagrams": [{"serial": 100, "name": "stored", "project": 3, "file": {"serial": 101, "name": "stored"})" +
           parts + "}]}}";
}

// The geometry is taken as text and written without quotes, so that a test can also store NaN or
// Infinity, which no JSON number can express.
std::string node(int serial, const char *type, const std::string &x = "10", const std::string &y = "20",
                 const std::string &width = "60", const std::string &height = "30")
{
    return R"({"serial": )" + std::to_string(serial) + R"(, "type": ")" + type + R"(", "x": )" + x + ", \"y\": " + y +
           ", \"sizeX\": " + width + ", \"sizeY\": " + height + "}";
}

// A connector with its one segment (serial + 1).
std::string connector(int serial, const char *type, int from, int to, std::string &segments)
{
    // The segments of several calls collect in one string, and the comma is written only between
    // two of them. A connector uses up two serials: 20 takes 21 for its segment, so the next one
    // may start at 22.
    if (!segments.empty()) segments += ", ";
    segments += R"({"serial": )" + std::to_string(serial + 1) + R"(, "type": "Segment", "connector": )" +
                std::to_string(serial) + R"(, "startX": 10, "startY": 20})";
    return R"({"serial": )" + std::to_string(serial) + R"(, "type": ")" + type + R"(", "from": )" +
           std::to_string(from) + ", \"to\": " + std::to_string(to) + R"(, "endX": 200, "endY": 20})";
}

struct StoredPeer : testing::PropertyPeer {
    explicit StoredPeer(const std::string &parts) : PropertyPeer(Scenario{storedScenario(parts)})
    {
        // The knowledge has to be there before a collection is opened, since the collections look
        // up the stored types in it.
        initAllKnowledge();
    }
    // The exception handler is shared, so what a test leaves in it would otherwise be counted by
    // the next one.
    ~StoredPeer() { ExceptionHandler::current()->clear(); }
    static Graph stored() { return Graph(peerId("Graph", 100)); }
};

// A kind's collection, whose stored records are found by their serials.
struct Opened : testing::KindCollection {
    using KindCollection::KindCollection;
    // Looks among the nodes first and then among the connectors, so a scenario must not give both
    // the same serial. The result is null when nothing has the serial or when the component is of
    // another class.
    template <class Component> Component *find(std::uint32_t serial) const
    {
        FIComponent *record = collection->findGraphPart(GraphComponent(peerId("Node", serial)));
        if (!record) record = collection->findConnector(Connector(peerId("Connector", serial)));
        return record ? rttiCast<Component>(record) : nullptr;
    }
};

TEST(StoredCollectionsTest, ADataFlowDiagramSkipsTheNodesOfOtherKindsAndUnknownTypesWith251001)
{
    std::string segments;
    // Built in a statement of its own, because the call also fills the segments; within the long
    // expression below, their text could be read before it is complete.
    const std::string flow = connector(20, "data_flow", 10, 11, segments);
    StoredPeer peer(R"(, "nodes": [)" + node(10, "data_proc") + ", " + node(11, "data_vertex") + ", " +
                    node(12, "message_def") + ", " + node(13, "no_such_type") + R"(], "connectors": [)" + flow +
                    R"(], "segments": [)" + segments + "]");
    Opened dfd("dfd");
    // Skipped nodes do not make the load fail: it still returns 0, and the messages alone tell
    // what was left out.
    ASSERT_EQ(dfd.collection->load(StoredPeer::stored()), 0);
    // Two nodes and the connector between them; the segment is not counted.
    EXPECT_EQ(dfd.collection->componentCount(), 3);
    ExceptionHandler *handler = ExceptionHandler::current();
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{251001, 251001}));
    // A set, because the order in which the two nodes are refused does not matter here.
    std::set<std::string> texts;
    for (int k = 0; k < handler->count(); ++k) texts.insert(std::string(handler->at(k).text().view()));
    EXPECT_EQ(texts, (std::set<std::string>{"The node type 'message_def' is not part of DFD diagrams.",
                                            "The node type 'no_such_type' is not part of DFD diagrams."}));
    handler->clear();
    EXPECT_EQ(dfd.collection->prepareAll(), 0);
    auto *vertex = dfd.find<EGraphNode>(11);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->drawing()->pen(), nullptr);
    ASSERT_NE(dfd.find<EditorConnector>(20), nullptr);
    EXPECT_NE(dfd.find<EditorConnector>(20)->line()->endSymbol(), nullptr);
}

TEST(StoredCollectionsTest, UnknownTypesAreSkippedWith251001And251002InEveryKind)
{
    std::string segments;
    // Both ends refer to the node that is skipped as well. Still just one message comes for the
    // connector, the one about its type.
    const std::string line = connector(20, "no_such_line", 10, 10, segments);
    StoredPeer peer(R"(, "nodes": [)" + node(10, "no_such_type") + R"(], "connectors": [)" + line +
                    R"(], "segments": [)" + segments + "]");
    for (const char *code : {"cad", "ccd", "dfd", "mgd", "ucd"}) {
        SCOPED_TRACE(code);
        Opened opened(code);
        ASSERT_EQ(opened.collection->load(StoredPeer::stored()), 0);
        EXPECT_EQ(opened.collection->componentCount(), 0);
        EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{251001, 251002}));
        // The same stored diagram is opened by the next kind, whose messages must be counted from
        // an empty list.
        ExceptionHandler::current()->clear();
    }
}

TEST(StoredCollectionsTest, AStoredMessageGeneralizationHasItsTriangleUnlessItStartsAtTheBar)
{
    std::string segments;
    // Node 12 is the bar. Connector 20 ends at it and must have the triangle; connector 30 starts
    // at it and must have none.
    const std::string toBar = connector(20, "message_gen_conn", 10, 12, segments);
    const std::string fromBar = connector(30, "message_gen_conn", 12, 11, segments);
    StoredPeer peer(R"(, "nodes": [)" + node(10, "message_def") + ", " + node(11, "message_def", "10", "200") + ", " +
                    node(12, "message_gen", "40", "100", "20", "1") + R"(], "connectors": [)" + toBar + ", " + fromBar +
                    R"(], "segments": [)" + segments + "]");
    Opened mgd("mgd");
    ASSERT_EQ(mgd.collection->load(StoredPeer::stored()), 0);
    ASSERT_EQ(mgd.collection->prepareAll(), 0);
    auto *up = mgd.find<RakeConnector>(20), *down = mgd.find<RakeConnector>(30);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    auto *triangle = dynamic_cast<GrUsdTriangle *>(up->line()->endSymbol());
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->width(), 20);
    // Compared by address with the second brush of the test's styles, so a brush of equal colour
    // would not pass.
    EXPECT_EQ(triangle->brush(), &mgd.styles.brushes[1]);
    EXPECT_EQ(down->line()->endSymbol(), nullptr);
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

TEST(StoredCollectionsTest, AStoredUseCaseGeneralizationShowsItsStoredStereotypeOnceItIsPrepared)
{
    std::string segments;
    const std::string generalization = connector(20, "use_case_gen", 10, 11, segments);
    StoredPeer peer(
        R"(, "nodes": [)" + node(10, "use_case") + ", " + node(11, "use_case", "10", "200") + R"(], "connectors": [)" +
        generalization + R"(], "segments": [)" + segments +
        R"(], "partProperties": [{"serial": 40, "owner": 20, "name": "gen_stereotype", "value": "<<x>> \"y\""}])");
    Opened ucd("ucd");
    ASSERT_EQ(ucd.collection->load(StoredPeer::stored()), 0);
    auto *stored = ucd.find<GeneralizationConnector>(20);
    ASSERT_NE(stored, nullptr);
    // The property is stored with the connector, but loading alone does not show it: the label
    // stays empty until prepareAll().
    EXPECT_EQ(std::string(stored->line()->label()->text().view()), "");
    ASSERT_EQ(ucd.collection->prepareAll(), 0);
    // The bytes C2 AB and C2 BB are the UTF-8 forms of the opening and closing guillemets. They
    // are put around the stored value, whose own angle brackets and quotes stay as they are.
    EXPECT_EQ(std::string(stored->line()->label()->text().view()), "\xC2\xAB<<x>> \"y\"\xC2\xBB");
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

// Every kind's node and connector types, unknown ones, geometry that is not finite or huge, and
// a few labels of 1 MB, in 5,000 nodes and 1,000 connectors.
std::string hostileParts()
{
    const char *types[] = {
        "cad_class",   "cad_container", "link_attr_box", "nary_assoc",    "more_classes", "generalization",
        "note",        "ccd_class",     "ccd_class_ref", "ccd_container", "subject",      "ccd_actor",
        "data_proc",   "data_store",    "dfd_actor",     "dfd_anchor",    "data_vertex",  "ctrl_vertex",
        "message_def", "message_gen",   "use_case",      "ucd_actor",     "no_such_type", "",
        "Segment"};
    const char *lines[] = {"association",      "aggregation",   "generalization_conn", "loop",        "note_conn",
                           "com_message",      "data_flow",     "update_flow",         "result_flow", "ctrl_flow",
                           "message_gen_conn", "und_com_assoc", "use_case_gen",        "no_such_line"};
    const char *geometry[][4] = {{"10", "20", "60", "30"},
                                 {"NaN", "20", "60", "30"},
                                 {"1e30", "-1e30", "1e30", "1e30"},
                                 {"Infinity", "0", "-5", "NaN"},
                                 {"0", "0", "0", "0"}};
    std::string nodes, connectors, segments, labels;
    const int nodeCount = 5000, connectorCount = 1000;
    for (int k = 0; k < nodeCount; ++k) {
        // Types and geometries are dealt out by remainder. Node 7, with the serial 1007, is a
        // "ccd_class" (7 % 25 = 7) with the third geometry (7 % 5 = 2), the one of 1e30.
        const auto &at = geometry[k % std::size(geometry)];
        nodes += (k ? ", " : "") + node(1000 + k, types[k % std::size(types)], at[0], at[1], at[2], at[3]);
    }
    for (int k = 0; k < connectorCount; ++k) {
        // The step of two leaves room for the segments' serials. The ends differ and exist for
        // every k: the first connector runs from 1000 to 1001, the last from 1999 to 3998, below
        // the last node's 5999.
        connectors += (k ? ", " : "") +
                      connector(10000 + 2 * k, lines[k % std::size(lines)], 1000 + k, 1000 + 3 * k + 1, segments);
    }
    const std::string huge(1 << 20, 'x');
    // The step of 7 puts the long names on nodes 1000, 1007, 1014 and 1021, which are a
    // "cad_class", a "ccd_class", a "dfd_actor" and a "ucd_actor", so that four kinds meet one on
    // a node type of their own.
    for (int k = 0; k < 4; ++k) {
        labels += (k ? ", " : "") + std::string(R"({"serial": )") + std::to_string(20000 + k) + R"(, "component": )" +
                  std::to_string(1000 + k * 7) + R"(, "type": "name", "value": ")" + huge + "\"}";
    }
    // The fifth long name belongs to a connector, the "association" with the serial 10000. Its
    // comma is fixed, since the loop has already written four labels.
    labels += R"(, {"serial": 20100, "component": 10000, "type": "name", "value": ")" + huge + "\"}";
    return R"(, "nodes": [)" + nodes + R"(], "connectors": [)" + connectors + R"(], "segments": [)" + segments +
           R"(], "labels": [)" + labels + "]";
}

TEST(StoredCollectionsTest, AHostileDiagramOfFiveThousandNodesLoadsDrawsAndGoesInEveryKind)
{
    StoredPeer peer(hostileParts());
    for (const char *code : {"cad", "ccd", "dfd", "mgd", "ucd"}) {
        SCOPED_TRACE(code);
        // Held by pointer so that destroying the collection is a step of the test, done within the
        // loop while the peer still runs and the trace names the kind.
        auto opened = std::make_unique<Opened>(code);
        CompCollection &collection = *opened->collection;
        EXPECT_EQ(collection.load(StoredPeer::stored()), 0);
        EXPECT_GT(collection.componentCount(), 0);
        // 5,000 nodes and 1,000 connectors are stored, so a count of 6,000 would mean that nothing
        // was skipped.
        EXPECT_LT(collection.componentCount(), 6000);  // the types of other kinds were skipped
        ExceptionHandler::current()->clear();
        collection.prepareAll();
        collection.draw(FRectangle(FPoint(0, 0), 2000, 2000));
        // Draws the components once more one by one, so that those lying outside the 2000 by 2000
        // area, such as the ones at 1e30, are asked to draw as well.
        for (int k = 0; k < collection.componentCount(); ++k) collection.componentAt(k)->draw();
        ExceptionHandler::current()->clear();
        opened.reset();
    }
}

}  // namespace
}  // namespace pim
