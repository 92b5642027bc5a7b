// The records of the graph and matrix images in memory: setters that mark only a change, links
// to another image that are ignored, what deleting a stored connector leaves behind, retyping a
// connector's segments, each record's wire form read back without its links, and the factories
// through which a subclass receives every record of a load and of a read.

#include "diagram/image/matrix/ficell.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pim {
namespace {

using testing::Bytes;
using testing::Ident;
using testing::idOf;
using testing::ImageFixture;
using testing::nilIdent;
using testing::StateBytes;

// The fixture's base is constructed before the graph and destroyed after it, so the scripted
// services outlast the image that may call them.
struct GraphRecordsTest : ImageFixture {
    FIGraph graph;
};

TEST_F(GraphRecordsTest, SettersMarkARecordOnlyWhenAValueChanges)
{
    auto *node = new FINode(&graph, "class");
    node->setPosition(3, 4);
    // The commit turns the new node into an unchanged one. Without it the node would stay New, and
    // an unwanted mark could not be seen.
    graph.commitChanges();
    node->setPosition(3, 4);
    // A new node has size 0 by 0, so this sets nothing new.
    node->setSize(0, 0);
    EXPECT_EQ(node->state(), FIObject::Unchanged);
    node->setPosition(5, 4);
    // The second change finds the node already Changed and must not enter it again: two moves, one
    // entry in the list.
    node->setPosition(5, 6);
    EXPECT_EQ(node->state(), FIObject::Changed);
    EXPECT_EQ(graph.nodeChanges().count(), 1);
    EXPECT_EQ(node->x(), 5);
    EXPECT_EQ(node->y(), 6);

    auto *connector = new FIConnector(&graph, "link", node, nullptr);
    graph.commitChanges();
    connector->setFrom(node);
    connector->setWidth(0);
    EXPECT_EQ(connector->state(), FIObject::Unchanged);
    // Unlinking has three sides that must agree: the pointer, the stored identity and the node's
    // own list of connectors that start there.
    connector->setFrom(nullptr);
    EXPECT_EQ(connector->from(), nullptr);
    EXPECT_EQ(connector->fromId(), OBID::nil);
    EXPECT_TRUE(node->connectorsFrom().isEmpty());
    EXPECT_EQ(connector->state(), FIObject::Changed);
}

TEST_F(GraphRecordsTest, LinksToAnotherImageAreIgnored)
{
    FIGraph other;
    auto *here = new FINode(&graph, "class");
    auto *there = new FINode(&other, "class");
    // The foreign start is dropped while the end in the same image is linked. The connector itself
    // is still made.
    auto *connector = new FIConnector(&graph, "link", there, here);
    EXPECT_EQ(connector->from(), nullptr);
    EXPECT_EQ(connector->to(), here);
    graph.commitChanges();
    // Refusing the foreign node leaves the earlier link in place and does not mark the connector;
    // the setter does not fall back to null.
    connector->setTo(there);
    EXPECT_EQ(connector->to(), here);
    EXPECT_EQ(connector->state(), FIObject::Unchanged);

    auto *placed = new FIConnectedNode(&graph, "role", there);
    EXPECT_EQ(placed->component(), nullptr);
    // A part whose link was ignored at construction can still be linked later to a node of its own
    // image, and the node then lists it.
    placed->setComponent(here);
    EXPECT_EQ(placed->component(), here);
    EXPECT_EQ(here->connectedNodes().count(), 1);

    auto *foreignConnector = new FIConnector(&other, "link", nullptr, nullptr);
    // Neither side may keep a trace of the ignored link: the segment has no connector, and the
    // foreign connector does not list the segment.
    auto *segment = new FISegment(&graph, "Segment", foreignConnector, nullptr);
    EXPECT_EQ(segment->connector(), nullptr);
    EXPECT_TRUE(foreignConnector->segments().isEmpty());
}

TEST_F(GraphRecordsTest, DeletingAStoredConnectorLeavesTheDeletionsOfItsSegmentsItselfItsLabelsAndProperties)
{
    auto *from = new FINode(&graph, "class");
    auto *connector = new FIConnector(&graph, "link", from, nullptr);
    // The inner segment is constructed first and handed to the outer one as its previous segment,
    // which gives a chain of two.
    new FISegment(&graph, "Segment", connector, new FISegment(&graph, "Segment", connector, nullptr));
    auto *label = new FILabel(connector, "name");
    label->setValue("owns");
    connector->createProperty("colour", "red");
    // The commit makes all of these count as stored. Parts that were still new would vanish
    // without leaving deletion records.
    graph.commitChanges();

    delete connector;
    EXPECT_TRUE(from->connectorsFrom().isEmpty());
    // The lambda is generic because each change list holds a different record type.
    const auto deletions = [](const auto &changes) {
        int found = 0;
        for (const auto *entry : changes)
            if (entry->isDeletionRecord()) ++found;
        return found;
    };
    EXPECT_EQ(deletions(graph.segmentChanges()), 2);
    EXPECT_EQ(deletions(graph.connectorChanges()), 1);
    EXPECT_EQ(deletions(graph.labelChanges()), 1);
    EXPECT_EQ(deletions(graph.propertyChanges()), 1);
    // With two deletions and two entries in all, no segment is left behind as merely Changed from
    // having its neighbour removed.
    EXPECT_EQ(graph.segmentChanges().count(), 2);
    EXPECT_TRUE(graph.segments().isEmpty());
    EXPECT_TRUE(graph.connectors().isEmpty());
}

TEST_F(GraphRecordsTest, RetypingAConnectorRetypesItsSegments)
{
    auto *connector = new FIConnector(&graph, "link", nullptr, nullptr);
    auto *first = new FISegment(&graph, "Segment", connector, nullptr);
    auto *second = new FISegment(&graph, "Segment", connector, first);
    graph.commitChanges();
    // The second segment gets the later type beforehand, and the commit after it clears the mark.
    // Retyping the connector then has to change the first segment only and leave the second
    // Unchanged.
    second->setType("aggregation");
    graph.commitChanges();
    connector->setType("aggregation");
    EXPECT_EQ(first->type(), "aggregation");
    EXPECT_EQ(first->state(), FIObject::Changed);
    EXPECT_EQ(second->state(), FIObject::Unchanged);
    EXPECT_EQ(connector->state(), FIObject::Changed);
}

// What a writer puts into a request's record, and the record read back from the same bytes.
template <class Record> void checkRoundTrip(const StateBytes &fields, const std::function<void(const Record &)> &check)
{
    // The stream frames each record with a four-byte header: the top bit marks the last fragment
    // and the other bits give the length. A body of 40 bytes gets 0x80000028.
    Bytes record = StateBytes().word(0x80000000u | static_cast<std::uint32_t>(fields.fields().size())).fields();
    record.insert(record.end(), fields.fields().begin(), fields.fields().end());
    MemRecStream in(ORB_streamBase::decode);
    wire::load(in, record);
    // A decoding record stream has to be moved to the start of a record before anything is read
    // from it.
    in.skipRecord();
    Record read;
    in >> read;
    // A fatal assertion leaves only this helper, so a record that fails to decode skips its own
    // check while the caller goes on to the next one.
    ASSERT_EQ(in.error(), 0);
    check(read);
    MemRecStream out(ORB_streamBase::encode);
    out << read;
    // Ending the record completes its header, so the output can be compared with the whole input,
    // header included.
    out.endRecord();
    EXPECT_EQ(wire::content(out), record);
}

TEST_F(GraphRecordsTest, EachRecordReadsBackWithoutItsLinks)
{
    const Ident node{"Node", 10}, connector{"Connector", 11}, segment{"Segment", 12}, row{"Row", 13};
    // Each form begins alike: its own reference, a nil reference, the state and the type. The
    // fields that follow must be appended in the order in which the record writes them.
    const auto head = [](const Ident &id, const char *type) {
        StateBytes bytes;
        bytes.ref(id).ref(nilIdent).integer(FIObject::Changed).text(type);
        return bytes;
    };
    StateBytes nodeForm = head(node, "class");
    nodeForm.real(1.5f).real(-2).real(30).real(40);
    checkRoundTrip<FINode>(nodeForm, [&](const FINode &read) {
        EXPECT_EQ(read.obid(), idOf(node));
        EXPECT_EQ(read.type(), "class");
        EXPECT_EQ(read.x(), 1.5f);
        EXPECT_EQ(read.sizeY(), 40);
        // A record read from a stream belongs to no image. This is why the checks below find
        // identities filled in but the pointers beside them null.
        EXPECT_EQ(read.fileInfo(), nullptr);
    });
    StateBytes placedForm = head({"ConnectedNode", 14}, "role");
    placedForm.ref(node).real(1).real(2).real(3).real(4);
    checkRoundTrip<FIConnectedNode>(placedForm, [&](const FIConnectedNode &read) {
        EXPECT_EQ(read.componentId(), idOf(node));
        EXPECT_EQ(read.component(), nullptr);
        EXPECT_EQ(read.sizeX(), 3);
    });
    StateBytes connectorForm = head(connector, "link");
    // The start comes before the end: the node's reference lands in fromId() and the nil one in
    // toId(). The last of the three numbers is endY().
    connectorForm.ref(node).ref(nilIdent).real(2).real(7).real(8);
    checkRoundTrip<FIConnector>(connectorForm, [&](const FIConnector &read) {
        EXPECT_EQ(read.fromId(), idOf(node));
        EXPECT_EQ(read.toId(), OBID::nil);
        EXPECT_EQ(read.endY(), 8);
        EXPECT_EQ(read.from(), nullptr);
    });
    StateBytes segmentForm = head(segment, "Segment");
    // After the connector come the previous and then the next segment. Giving only the first of
    // the two a value would expose a swap.
    segmentForm.ref(connector).ref({"Segment", 15}).ref(nilIdent).real(9).real(10);
    checkRoundTrip<FISegment>(segmentForm, [&](const FISegment &read) {
        EXPECT_EQ(read.connectorId(), idOf(connector));
        EXPECT_EQ(read.previousId(), idOf({"Segment", 15}));
        EXPECT_EQ(read.startX(), 9);
        EXPECT_EQ(read.previous(), nullptr);
        EXPECT_EQ(read.connector(), nullptr);
    });
    StateBytes rowForm = head(row, "row");
    // Here only the next row is given, the opposite of the segment's case.
    rowForm.ref(nilIdent).ref({"Row", 16}).real(12);
    checkRoundTrip<FIRow>(rowForm, [&](const FIRow &read) {
        EXPECT_EQ(read.nextId(), idOf({"Row", 16}));
        EXPECT_EQ(read.height(), 12);
        EXPECT_EQ(read.next(), nullptr);
    });
    StateBytes cellForm = head({"Cell", 17}, "cell");
    cellForm.ref(row).ref(nilIdent).ref(nilIdent).real(80);
    checkRoundTrip<FICell>(cellForm, [&](const FICell &read) {
        EXPECT_EQ(read.rowId(), idOf(row));
        EXPECT_EQ(read.width(), 80);
        EXPECT_EQ(read.row(), nullptr);
    });
}

// The states a load's reply carries: two nodes, or two rows, each reference with its state.
StateBytes partStates(const char *className, const char *section, int fields)
{
    StateBytes reply;
    // The reply starts with a result of 0 for success and then the number of parts, which must
    // agree with the two serials of the loop.
    reply.integer(0).integer(2);
    for (std::uint32_t serial : {20u, 21u}) {
        StateBytes state = testing::partState({"Graph", 1});
        state.section("Component").text("class");
        // The first letter of the class name chooses the branch, which is enough for "Node" and
        // "Row", the two names passed in.
        state.section(className[0] == 'N' ? "GraphComponent" : "MatrixComponent");
        state.section(section);
        for (int i = 0; i < fields; ++i) state.real(1);
        // A row's state ends with two more references than a node's. They are nil, so these rows
        // bring no links to resolve.
        if (className[0] == 'R') state.ref(nilIdent).ref(nilIdent);
        reply.ref({className, serial}).bytesOf(state.bytes());
    }
    return reply;
}

testing::ScriptedQueue::Results results(StateBytes fields, int emptySequences)
{
    // Each zero is the length of one further list, left empty. A graph's reply has seven lists, so
    // the nodes are followed by six zeros.
    for (int i = 0; i < emptySequences; ++i) fields.integer(0);
    // The closure keeps its own copy of the bytes because it runs later, when the request is
    // answered. They are already encoded and therefore go out raw.
    return [bytes = fields.fields()](MemRecStream &record) {
        record.writeRaw(reinterpret_cast<const char *>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
    };
}

struct CountingGraph : FIGraph {
    // The flag is 0 for a loaded record and 1 for a copy made by a read, and it serves directly as
    // index into the counters. The base class still makes the node, so the image fills as usual.
    FINode *newNode(const Node &node, int copy) override
    {
        ++made[copy];
        return FIGraph::newNode(node, copy);
    }
    int made[2] = {0, 0};
};

// The same count for rows, to show that the matrix also makes its records through the overridden
// factory.
struct CountingMatrix : FIMatrix {
    FIRow *newRow(const Row &row, int copy) override
    {
        ++made[copy];
        return FIMatrix::newRow(row, copy);
    }
    int made[2] = {0, 0};
};

TEST_F(GraphRecordsTest, ASubclassMakesEveryRecordOfALoadAndARead)
{
    CountingGraph counting;
    // Two equal answers are queued, one for the load and one for the read. Both carry serials 20
    // and 21, so the second pair arrives as copies of the first.
    services.answer("Graph.4", results(partStates("Node", "Node", 4), 6));
    services.answer("Graph.4", results(partStates("Node", "Node", 4), 6));
    ASSERT_EQ(counting.load(Graph(idOf({"Graph", 1}))), 0);
    ASSERT_EQ(counting.read(Graph(idOf({"Graph", 1}))), 0);
    EXPECT_EQ(counting.made[0], 2);
    EXPECT_EQ(counting.made[1], 2);
    EXPECT_EQ(counting.nodes().count(), 4);
    // Of the four nodes only the two copies are new and wait for a save.
    EXPECT_EQ(counting.nodeChanges().count(), 2);

    CountingMatrix matrix;
    services.answer("Matrix.2", results(partStates("Row", "Row", 1), 4));
    services.answer("Matrix.2", results(partStates("Row", "Row", 1), 4));
    ASSERT_EQ(matrix.load(Matrix(idOf({"Matrix", 2}))), 0);
    ASSERT_EQ(matrix.read(Matrix(idOf({"Matrix", 2}))), 0);
    EXPECT_EQ(matrix.made[0], 2);
    EXPECT_EQ(matrix.made[1], 2);
    // Two loaded rows and two copies: a read adds to the rows and replaces none.
    EXPECT_EQ(matrix.rows().count(), 4);
}

}  // namespace
}  // namespace pim
