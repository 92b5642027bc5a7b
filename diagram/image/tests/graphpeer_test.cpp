// The graph and matrix images against the repository's test peer, which decodes the saved
// records with XDR code of its own and applies them: one load with its links resolved and no
// further request; a read of a diagram into itself; saves newest change first, with deletions,
// the deltas that bind item references, a failed save and its retry, and a reload; editing that
// ends as it should; a rename; and the refusals of both images.

#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/filabel.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/scopecode.h"
#include "diagram/image/tests/propinfopeer.h"
#include "repository/content/filechange.h"
#include "repository/content/itemchange.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::peerId;
using testing::PropertyPeer;
using wire::raisedNumbers;

// The text opens with a comma because it is spliced in behind an array inside diagram 100's
// object. Connector 141 starts at node 999, which the list does not have, so one link stays open.
// Segments 150 and 151 name each other, and reference 170 covers the first five characters of
// label 160, "Order" in "Order Line".
const char *const graphParts = R"(,
       "nodes": [{"serial": 130, "type": "class", "x": 1, "y": 2, "sizeX": 30, "sizeY": 20},
                 {"serial": 131, "type": "class", "x": 50, "y": 2, "sizeX": 30, "sizeY": 20}],
       "connectors": [{"serial": 140, "type": "link", "from": 130, "to": 131, "width": 1, "endX": 50, "endY": 10},
                      {"serial": 141, "type": "link", "from": 999, "to": 131}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "next": 151, "startX": 30, "startY": 10},
                    {"serial": 151, "type": "Segment", "connector": 140, "previous": 150, "startX": 40, "startY": 10}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "Order Line"}],
       "itemRefs": [{"serial": 170, "label": 160, "begin": 0, "length": 5, "spacedName": "Order", "type": "class",
                     "scope": "scopeSystem", "item": 500}],
       "partProperties": [{"serial": 180, "owner": 130, "name": "colour", "value": "red"}])";

// Rows 310 and 311 form a chain of two, and the single cell hangs on the first. The leading comma
// continues the file entry that graphScenario writes before it.
const char *const matrixParts = R"(,
       "rows": [{"serial": 310, "type": "row", "next": 311, "height": 20},
                {"serial": 311, "type": "row", "previous": 310, "height": 20}],
       "cells": [{"serial": 320, "type": "cell", "row": 310, "width": 40}])";

// The property scenario with the graph's parts added to diagram 100 and a matrix 300.
std::string graphScenario(const std::string &rules = "")
{
    // Both insertions find their place by searching for literal text, so the two anchors must
    // match what propertyScenario produces letter for letter, spaces included.
    std::string scenario = testing::propertyScenario(rules);
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), graphParts);
    // The anchor's last bracket closes the list of diagrams. Inserting one character before its
    // end puts matrix 300 inside that list as a further element, whereas the graph's parts above
    // go behind their whole anchor.
    const std::string diagramsEnd = "\"value\": \"bob\"}]}]";
    scenario.insert(scenario.find(diagramsEnd) + diagramsEnd.size() - 1, std::string(R"(,
      {"serial": 300, "name": "roles", "kind": "matrix", "project": 3, "file": {"serial": 301, "name": "roles"})") +
                                                                             matrixParts + "}");
    return scenario;
}

// The rules are JSON text handed on to the scenario; a test uses them to script an answer, such as
// a failure, in place of the peer's own.
struct GraphPeer : PropertyPeer {
    explicit GraphPeer(const std::string &rules = "") : PropertyPeer(Scenario{graphScenario(rules)}) {}

    // Counts the logged requests of kind 1 and method 0 whatever interface they name, so a test
    // can show that a load needed none of them.
    std::size_t packs() const
    {
        std::size_t found = 0;
        for (const LoggedRequest &line : peer.requests())
            if (line.number("kind") == 1 && line.number("method") == 0) ++found;
        return found;
    }
};

const Graph orders()
{
    return Graph(peerId("Graph", 100));
}

const Matrix roles()
{
    return Matrix(peerId("Matrix", 300));
}

// The lookup goes by identity and gives null when nothing matches. A copy also matches the
// identity it was copied from and the newest match answers, so after a read the same serial finds
// the copy and no longer the loaded node.
FINode *node(FIGraph &image, std::uint32_t serial)
{
    return image.findNode(Node(peerId("Node", serial)));
}

FIConnector *connector(FIGraph &image, std::uint32_t serial)
{
    return image.findConnector(Connector(peerId("Connector", serial)));
}

// The save test relies on the null result to show that a deleted segment is gone after a reload.
FISegment *segment(FIGraph &image, std::uint32_t serial)
{
    return image.findSegment(Segment(peerId("Segment", serial)));
}

TEST(GraphPeerTest, OneLoadBringsTheWholeGraphWithItsLinksResolved)
{
    GraphPeer fixture;
    PIPropInfo info;
    FIGraph image;
    image.setPropertyInfo(&info);
    ASSERT_EQ(image.load(orders()), 0);
    EXPECT_TRUE(raisedNumbers().empty());
    // The counts are the point of the test: one request for the graph with all its parts and one
    // for the properties of the diagram, with nothing fetched part by part.
    EXPECT_EQ(fixture.sent("Graph", 4), 1u);
    EXPECT_EQ(fixture.sent("PropertyObject", 2), 1u);
    EXPECT_EQ(fixture.packs(), 0u);

    FINode *from = node(image, 130), *to = node(image, 131);
    FIConnector *link = connector(image, 140), *open = connector(image, 141);
    ASSERT_TRUE(from && to && link && open);
    EXPECT_EQ(link->from(), from);
    EXPECT_EQ(link->to(), to);
    EXPECT_EQ(from->connectorsFrom().count(), 1);
    // Connectors 140 and 141 both end at node 131. The open start of 141 does not keep its other
    // end from being linked.
    EXPECT_EQ(to->connectorsTo().count(), 2);
    EXPECT_EQ(open->from(), nullptr);
    EXPECT_EQ(open->fromId(), peerId("Node", 999));  // kept for the save
    EXPECT_EQ(link->firstSegment(), segment(image, 150));
    EXPECT_EQ(segment(image, 150)->next(), segment(image, 151));
    EXPECT_EQ(segment(image, 151)->previous(), segment(image, 150));
    EXPECT_EQ(link->segments().count(), 2);
    ASSERT_EQ(from->labels().count(), 1);
    const FILabel *label = from->labels().first();
    EXPECT_EQ(label->value(), "Order Line");
    // A loaded label counts as stored; its copy in the next test does not.
    EXPECT_EQ(label->stored(), 1);
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->name(), "Order");
    EXPECT_EQ(from->getProperty("colour"), "red");
    EXPECT_EQ(info.getProperty("A"), "1");
    // Resolving links while loading must not mark records, or the next save would send parts that
    // nobody edited.
    EXPECT_TRUE(image.nodeChanges().isEmpty() && image.propertyChanges().isEmpty());
}

TEST(GraphPeerTest, ADiagramReadIntoItselfAddsNewCopiesLinkedToEachOther)
{
    GraphPeer fixture;
    FIGraph image;
    ASSERT_EQ(image.load(orders()), 0);
    // The read brings the same two nodes a second time, as copies beside the loaded ones: four
    // nodes in all, of which only the two new copies are changes.
    ASSERT_EQ(image.read(orders()), 0);
    EXPECT_EQ(image.nodes().count(), 4);
    EXPECT_EQ(image.nodeChanges().count(), 2);
    EXPECT_EQ(image.segmentChanges().count(), 2);
    // The newest match of a stored identity is its copy.
    FIConnector *copy = connector(image, 140);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->state(), FIObject::New);
    EXPECT_EQ(copy->copiedFrom(), peerId("Connector", 140));
    // Both sides are copies here: the link of the copied connector leads to the copied node, not
    // to the loaded node 130 that has the same stored identity.
    EXPECT_EQ(copy->from(), node(image, 130));
    EXPECT_EQ(copy->from()->state(), FIObject::New);
    FISegment *first = copy->firstSegment();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state(), FIObject::New);
    EXPECT_EQ(first->connector(), copy);
    EXPECT_EQ(first->next()->connector(), copy);
    // The identity has to follow the pointer. Had it kept the stored 151, a save would tie the
    // copied segment to the original chain.
    EXPECT_EQ(first->nextId(), first->next()->obid());
    EXPECT_EQ(copy->segments().count(), 2);
    EXPECT_EQ(node(image, 130)->labels().first()->state(), FIObject::New);
    EXPECT_EQ(node(image, 130)->labels().first()->stored(), 0);
}

TEST(GraphPeerTest, AMatrixReadAfterItsRowsAppendsTheCopies)
{
    GraphPeer fixture;
    FIMatrix image;
    ASSERT_EQ(image.load(roles()), 0);
    // The pointer is taken before the read, since lastRow() afterwards gives the copy of row 311.
    FIRow *last = image.lastRow();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->obid(), peerId("Row", 311));
    EXPECT_EQ(image.firstRow()->cells().count(), 1);
    ASSERT_EQ(image.read(roles()), 0);
    EXPECT_EQ(image.rows().count(), 4);
    // The chain now runs 310, 311, copy of 310, copy of 311. Appending sets the next link of row
    // 311, so this loaded row becomes Changed although its own content is as before.
    ASSERT_NE(last->next(), nullptr);
    EXPECT_EQ(last->next()->copiedFrom(), peerId("Row", 310));
    EXPECT_EQ(last->state(), FIObject::Changed);
    EXPECT_EQ(image.firstRow()->obid(), peerId("Row", 310));
    EXPECT_EQ(image.lastRow()->copiedFrom(), peerId("Row", 311));
}

TEST(GraphPeerTest, ASaveSendsTheChangesNewestFirstAndAReloadShowsThem)
{
    GraphPeer fixture;
    FIGraph image;
    ASSERT_EQ(image.edit(orders()), 0);
    // A save without changes still sends its request, with each of the seven lists empty. This
    // makes it entry 0 of the decoded saves and the next one entry 1.
    ASSERT_EQ(image.save(), 0);
    ASSERT_EQ(fixture.decoded("Graph", 5).size(), 1u);
    EXPECT_EQ(fixture.decoded("Graph", 5)[0],
              "nodes:  | connectors:  | connectedNodes:  | segments:  | labels:  | itemRefs:  | properties: ");

    // Node 130 is changed before node 131, and the saved text must show them the other way round.
    // The leading "; " in the search for 130 proves that another node stands before it.
    node(image, 130)->setPosition(5, 5);
    node(image, 131)->setPosition(60, 5);
    // A node deleted while still new leaves no deletion record, so the word "note" must not turn
    // up anywhere in the saved text.
    delete new FINode(&image, "note");
    // Segment 151 is stored, so its deletion is sent. The record still names connector 140, but
    // its links to neighbouring segments are already nil.
    delete segment(image, 151);
    auto *label = new FILabel(node(image, 131), "name");
    label->setValue("Invoice");
    auto *itemRef = new FICompItemRef(label, "class", ScopeCode::scopeSystem, -1, -1);
    ASSERT_EQ(image.save(), 0);
    const std::string saved = fixture.decoded("Graph", 5)[1];
    EXPECT_NE(saved.find("nodes: Changed Node#131 - type=class x=60 y=5"), std::string::npos) << saved;
    EXPECT_NE(saved.find("; Changed Node#130 - type=class x=5 y=5"), std::string::npos) << saved;
    EXPECT_NE(saved.find("segments: Deleted Segment#151 - type=Segment connector=Connector#140 previous=- next=-"),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("note"), std::string::npos);
    // The server bound the new reference to an item, and the save took the binding.
    EXPECT_FALSE(itemRef->itemId() == OBID::nil);
    EXPECT_TRUE(image.nodeChanges().isEmpty() && image.itemRefChanges().isEmpty());

    // A second image shows what the peer itself has kept, independently of the state that the
    // first image holds in memory.
    FIGraph reloaded;
    ASSERT_EQ(reloaded.load(orders()), 0);
    EXPECT_EQ(node(reloaded, 130)->x(), 5);
    EXPECT_EQ(segment(reloaded, 151), nullptr);
    EXPECT_EQ(connector(reloaded, 140)->segments().count(), 1);
    ASSERT_EQ(node(reloaded, 131)->labels().count(), 1);
    EXPECT_EQ(node(reloaded, 131)->labels().first()->value(), "Invoice");
}

TEST(GraphPeerTest, AFailedSaveKeepsEveryChangeAndTheRetrySendsTheSameBytes)
{
    // The scripted failure holds for one request only, so the first save gets -1 and the second
    // reaches the peer's normal handling.
    GraphPeer fixture(
        R"({"iface": "Graph", "method": 5, "times": 1, "answer": {"results": [["int", -1], ["int", 0]]}})");
    FIGraph image;
    ASSERT_EQ(image.edit(orders()), 0);
    node(image, 130)->setSize(40, 40);
    delete connector(image, 141);
    EXPECT_EQ(image.save(), -1);
    ExceptionHandler::current()->clear();
    // A failed save must not commit: the moved size and the deletion both stay pending, or the
    // retry would have nothing to send.
    EXPECT_EQ(image.nodeChanges().count(), 1);
    EXPECT_EQ(image.connectorChanges().count(), 1);
    EXPECT_EQ(image.save(), 0);
    const std::vector<LoggedRequest> saves = fixture.peer.requestsTo("Graph", 5);
    ASSERT_EQ(saves.size(), 2u);
    // Comparing the raw arguments also covers the order and the state of each record, which a
    // failed attempt must leave untouched.
    EXPECT_EQ(saves[0].field("args"), saves[1].field("args"));
}

TEST(GraphPeerTest, EditingEndsWithAQuitOnlyWhereItWasBegun)
{
    // The rule makes the load of diagram 200 fail once, so that an edit can be seen to stop before
    // editing begins.
    GraphPeer fixture(R"({"iface": "Graph", "method": 4, "drop": 0, "times": 1, "target": {"serial": 200},
                          "answer": {"results": [["int", -1]]}})");
    FIGraph image;
    ASSERT_EQ(image.edit(orders()), 0);
    node(image, 130)->setPosition(9, 9);
    // Loading over an image being edited first ends that editing with one quit and drops the
    // unsaved position of node 130.
    ASSERT_EQ(image.load(orders()), 0);
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);
    EXPECT_TRUE(image.nodeChanges().isEmpty());
    EXPECT_EQ(image.editing(), 0);

    EXPECT_EQ(image.edit(Graph(peerId("Graph", 200))), -1);
    ExceptionHandler::current()->clear();
    // The count is still the one from the first edit. Since the load of 200 failed, no request to
    // begin editing went out and there is nothing to quit later.
    EXPECT_EQ(fixture.sent("RepositoryObject", 4), 1u);
    EXPECT_EQ(image.editing(), 0);

    // Attaching takes the editing as already begun: it sends no request to begin and loads no
    // parts, yet the image now owes the quit, which clear() sends.
    ASSERT_EQ(image.attachEdited(orders()), 0);
    EXPECT_EQ(image.editing(), 1);
    EXPECT_TRUE(image.components().isEmpty());
    EXPECT_EQ(fixture.sent("RepositoryObject", 4), 1u);
    image.clear();
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 2u);
    // Once the quit is sent the image is no longer editing, so clearing again must not send a
    // second one.
    image.clear();
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 2u);
}

TEST(GraphPeerTest, ARenameGivesTheDiagramItsNewIdentityAndRewritesTheNames)
{
    GraphPeer fixture;
    PIPropInfo info;
    FIGraph image;
    image.setPropertyInfo(&info);
    ASSERT_EQ(image.edit(orders()), 0);
    const Item order(peerId("Item", 500));
    ORB_Sequence<ItemChange> items;
    // Item 500 becomes 502 and diagram 100 becomes 102. The image has to replace the old
    // identities wherever it holds them, in its graph, its property info and its item references.
    items.elementAt(0, 1) = {peerId("Item", 500), peerId("Item", 502)};
    ORB_Sequence<FileChange> files;
    files.elementAt(0, 1) = {peerId("Graph", 100), peerId("Graph", 102)};
    image.applyChanges(order, "Purchase", items, files);
    EXPECT_EQ(ORB_object(image.graph()), ORB_object(Graph(peerId("Graph", 102))));
    EXPECT_EQ(ORB_object(info.object()), ORB_object(Graph(peerId("Graph", 102))));
    const FILabel *label = node(image, 130)->labels().first();
    // Reference 170 covers characters 0 to 5 of "Order Line". Only that stretch is replaced by the
    // new name, and " Line" stays.
    EXPECT_EQ(label->value(), "Purchase Line");
    EXPECT_EQ(label->itemRefs().first()->itemId(), peerId("Item", 502));
    // The rename is applied without marking the label, so the next save does not send it as an
    // edit.
    EXPECT_EQ(label->state(), FIObject::Unchanged);
}

// One call that must return -1. The numbers are compared in order with the last ones raised, and
// the text with the last message only; the first field names the case when it fails.
struct Refusal {
    const char *what;
    std::function<int()> call;
    std::vector<int> raised;
    const char *text;
};

TEST(GraphPeerTest, BothImagesRefuseWhatTheyCannotDo)
{
    // For diagram 200 the request for its properties fails, which is how attachEdited comes to be
    // refused for an object that is not null.
    GraphPeer fixture(R"({"iface": "PropertyObject", "method": 2, "target": {"serial": 200},
                          "answer": {"results": [["int", -1], ["int", 0], ["int", 0]]}})");
    PIPropInfo graphInfo, matrixInfo;
    // The unbound images are never loaded, so they have no diagram to read into or to save.
    FIGraph graph, unboundGraph;
    FIMatrix matrix, unboundMatrix;
    graph.setPropertyInfo(&graphInfo);
    matrix.setPropertyInfo(&matrixInfo);
    ASSERT_EQ(graph.load(orders()), 0);
    // The matrix is loaded but not edited. Its save is therefore refused with another first number
    // than the saves of the unbound images.
    ASSERT_EQ(matrix.load(roles()), 0);
    // The lambdas hold the images by reference and run in the loop below, one after another on the
    // same images. A null diagram shows as '?' in the message, while a real one shows its name.
    const Refusal cases[] = {
        {"graph load of null", [&] { return unboundGraph.load(Graph()); }, {112258, 112149}, "Cannot load '?'."},
        {"graph read unbound", [&] { return unboundGraph.read(orders()); }, {112258, 112149}, "Cannot load 'orders'."},
        {"graph read of null", [&] { return graph.read(Graph()); }, {112258, 112149}, "Cannot load '?'."},
        {"graph edit of null", [&] { return graph.edit(Graph()); }, {112258, 112141}, "Cannot edit '?'."},
        {"graph attachEdited of null",
         [&] { return unboundGraph.attachEdited(Graph()); },
         {112258, 112141},
         "Cannot edit '?'."},
        {"graph attachEdited refused",
         [&] { return graph.attachEdited(Graph(peerId("Graph", 200))); },
         {112141},
         "Cannot edit 'invoices'."},
        {"graph save unbound", [&] { return unboundGraph.save(); }, {112258, 112162}, "Cannot save '?'."},
        {"graph save not editing", [&] { return matrix.save(); }, {112259, 112162}, "Cannot save 'roles'."},
        {"matrix load of null", [&] { return unboundMatrix.load(Matrix()); }, {112258, 112149}, "Cannot load '?'."},
        {"matrix read unbound", [&] { return unboundMatrix.read(roles()); }, {112258, 112149}, "Cannot load 'roles'."},
        {"matrix edit of null", [&] { return matrix.edit(Matrix()); }, {112258, 112141}, "Cannot edit '?'."},
        {"matrix attachEdited of null",
         [&] { return matrix.attachEdited(Matrix()); },
         {112258, 112141},
         "Cannot edit '?'."},
        {"matrix save unbound", [&] { return unboundMatrix.save(); }, {112258, 112162}, "Cannot save '?'."},
    };
    for (const Refusal &one : cases) {
        SCOPED_TRACE(one.what);
        EXPECT_EQ(one.call(), -1);
        std::vector<int> raised = raisedNumbers();
        // The failed load of the properties brings its own messages first.
        if (raised.size() > one.raised.size()) raised.erase(raised.begin(), raised.end() - one.raised.size());
        EXPECT_EQ(raised, one.raised);
        ExceptionHandler *handler = ExceptionHandler::current();
        ASSERT_GT(handler->count(), 0);
        EXPECT_EQ(handler->at(handler->count() - 1).text(), one.text);
        // The messages are cleared so that the next case sees only its own.
        handler->clear();
    }
    // Refused saves are stopped in the image itself: neither interface has received a save
    // request.
    EXPECT_EQ(fixture.sent("Graph", 5), 0u);
    EXPECT_EQ(fixture.sent("Matrix", 3), 0u);
}

}  // namespace
}  // namespace pim
