/*
 * Loads a stored graph into linked records, collects what changes in them and saves it in one
 * call. Loading and reading both end in loadContents, which fetches the whole reply, refuses one
 * that names a part twice, makes the records through the virtual factories and only then links
 * them to each other. Records enter and leave the identity lists and change lists through the add
 * and remove helpers, and the finders search the identity lists. A save sends the change lists and
 * commits them only once the server has accepted them.
 */
#include "diagram/image/graph/figraph.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/filabel.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/itemdelta.h"
#include "diagram/image/imagemessages.h"
#include "diagram/image/loadorder.h"
#include "diagram/image/properties/pipropinfo.h"
#include "repository/content/graphcomponent.h"
#include "repository/content/compitemref.h"
#include "repository/content/complabel.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/filechange.h"
#include "repository/content/node.h"
#include "repository/content/segment.h"
#include "repository/model/propertyvalue.h"

#include <vector>

namespace pim {

// Holds the reply of one load and the records made from it. Nodes have no record list because
// resolveLinks has nothing to link for them. An entry of the record lists may be null, so it is
// tested before use.
struct FIGraph::Loaded {
    ORB_Sequence<Node> nodes;
    ORB_Sequence<Connector> connectors;
    ORB_Sequence<ConnectedNode> connectedNodes;
    ORB_Sequence<Segment> segments;
    ORB_Sequence<CompLabel> labels;
    ORB_Sequence<CompItemRef> itemRefs;
    ORB_Sequence<PropertyValue> properties;
    std::vector<FIConnector *> connectorRecords;
    std::vector<FIConnectedNode *> connectedNodeRecords;
    std::vector<FISegment *> segmentRecords;
};

FIGraph::FIGraph() = default;

FIGraph::~FIGraph()
{
    // Has to run here, while this class's lists still exist: once the base destructor runs, a
    // virtual call no longer reaches this override.
    FIGraph::clear();
}

void FIGraph::clear()
{
    // quit() goes out through graph_, so it must come before the handle is reset.
    if (!graph_.isNull() && editing() == 1) graph_->quit();
    graph_ = Graph();
    FIFileInfo::clear();
}

int FIGraph::save()
{
    if (refuseSave() != 0) return -1;
    // The lists go out reversed: changes made in the order A, B, C are sent as C, B, A.
    const ORB_RecordList<FINode> nodes = newestFirst(nodeChanges_);
    const ORB_RecordList<FIConnector> connectors = newestFirst(connectorChanges_);
    const ORB_RecordList<FIConnectedNode> connectedNodes = newestFirst(connectedNodeChanges_);
    const ORB_RecordList<FISegment> segments = newestFirst(segmentChanges_);
    const ORB_RecordList<FILabel> labels = newestFirst(labelChanges());
    const ORB_RecordList<FICompItemRef> itemRefs = newestFirst(itemRefChanges());
    const ORB_RecordList<FIProperty> properties = newestFirst(propertyChanges());
    ORB_Sequence<ItemDelta> itemChanges;
    if (graph_->saveGraph(nodes, connectors, connectedNodes, segments, labels, itemRefs, properties, itemChanges) != 0)
        return -1;
    // Reached only after the server has taken the changes. Committing any earlier would leave
    // nothing to send again after a failure.
    applyItemDeltas(itemChanges);
    commitChanges();
    return 0;
}

FIPart *FIGraph::findPart(const DiagramPart &part)
{
    if (part.isNull()) return nullptr;
    const ORB_object object(part);
    // The first kind the handle narrows to settles the search: if its finder has no record, the
    // result is null and no later kind is tried.
    if (const Component component{object}; !component.isNull()) return findComponent(component);
    if (const CompLabel label{object}; !label.isNull()) return findLabel(label);
    if (const CompItemRef itemRef{object}; !itemRef.isNull()) return findItemRef(itemRef);
    if (const Connector connector{object}; !connector.isNull()) return findConnector(connector);
    return nullptr;
}

Diagram FIGraph::diagram()
{
    return graph_;
}

void FIGraph::releaseChanges()
{
    releaseChangeList(nodeChanges_);
    releaseChangeList(connectorChanges_);
    releaseChangeList(connectedNodeChanges_);
    releaseChangeList(segmentChanges_);
    // These lists only point at records that the image's components own, so clearing them deletes
    // none. Both counts move on so that whatever was derived from the lists is seen to be out of
    // date.
    nodes_.clear();
    connectors_.clear();
    connectedNodes_.clear();
    segments_.clear();
    contentsVersion_.note();
    segmentsVersion_.note();
    FIFileInfo::releaseChanges();
}

void FIGraph::commitChanges()
{
    commitChangeList(nodeChanges_);
    commitChangeList(connectorChanges_);
    commitChangeList(connectedNodeChanges_);
    commitChangeList(segmentChanges_);
    FIFileInfo::commitChanges();
}

int FIGraph::read(const Graph &graph)
{
    // graph_ stays bound to its own diagram; the contents come from the other graph. The helper
    // supplies the copy flag, which loadContents hands on to each factory.
    return readDiagram(graph_, graph, [this](const Graph &other, int copy) { return loadContents(other, copy); });
}

int FIGraph::load(const Graph &graph)
{
    return loadDiagram(graph_, graph, [this](const Graph &bound, int copy) { return loadContents(bound, copy); });
}

int FIGraph::edit(const Graph &graph)
{
    // load is called virtually, so a derived class that overrides it also changes how a diagram is
    // loaded for editing.
    return editDiagram(graph_, graph, [this](const Graph &diagram) { return load(diagram); });
}

int FIGraph::attachEdited(const Graph &graph)
{
    return attachEditedDiagram(graph_, graph);
}

FIGraphComponent *FIGraph::findGraphPart(const GraphComponent &component)
{
    if (component.isNull()) return nullptr;
    const ORB_object object(component);
    // Connectors have no branch here, as they are not graph components: a handle that fits none of
    // the three kinds gives null.
    if (const Node node{object}; !node.isNull()) return findNode(node);
    if (const Segment segment{object}; !segment.isNull()) return findSegment(segment);
    if (const ConnectedNode node{object}; !node.isNull()) return findConnectedNode(node);
    return nullptr;
}

FINode *FIGraph::findNode(const Node &node)
{
    // After a graph has been read into the image that already holds it, the identity of an
    // original node finds its newest copy, not the original.
    return node.isNull() ? nullptr : nodes_.newest(identityOf(node));
}

FIConnector *FIGraph::findConnector(const Connector &connector)
{
    return connector.isNull() ? nullptr : connectors_.newest(identityOf(connector));
}

FIConnectedNode *FIGraph::findConnectedNode(const ConnectedNode &node)
{
    return node.isNull() ? nullptr : connectedNodes_.newest(identityOf(node));
}

FISegment *FIGraph::findSegment(const Segment &segment)
{
    return segment.isNull() ? nullptr : segments_.newest(identityOf(segment));
}

void FIGraph::applyChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems,
                           const ORB_Sequence<FileChange> &fileChanges)
{
    renameDiagram(graph_, fileChanges);
    applyItemChanges(ref, newSpacedName, changedItems);
}

int FIGraph::loadContents(const Graph &graph, int copy)
{
    Loaded loaded;
    // A null graph is caught before the remote call, and a failed call returns before any record
    // is made.
    if (graph.isNull() || graph->loadGraph(loaded.nodes, loaded.connectors, loaded.connectedNodes, loaded.segments,
                                           loaded.labels, loaded.itemRefs, loaded.properties) != 0)
        return -1;
    // The whole reply is checked before the first record is made, so a refusal adds nothing to the
    // image. With two nodes of one identity, links to it would all go to the newer record.
    if (namesAPartTwice(loaded.nodes, loaded.connectors, loaded.connectedNodes, loaded.segments, loaded.labels,
                        loaded.itemRefs, loaded.properties)) {
        imagemessages::raiseRefusal(imagemessages::partTwice, imagemessages::cannotLoad, messageNameOf(graph));
        return -1;
    }
    // Two passes are needed because a segment can name a neighbour that comes later in the reply;
    // linking starts when all the records exist.
    makeRecords(loaded, copy);
    resolveLinks(loaded);
    return 0;
}

// Parts before the labels that name them, labels before their item references, properties last,
// so that each record finds what it belongs to.
void FIGraph::makeRecords(Loaded &loaded, int copy)
{
    recordsOf<FINode>(loaded.nodes, [&](const Node &node) { return newNode(node, copy); });
    // Each record is made through a virtual factory, so a derived class gets its own record types
    // here. The result is kept for resolveLinks.
    loaded.connectorRecords = recordsOf<FIConnector>(
        loaded.connectors, [&](const Connector &connector) { return newConnector(connector, copy); });
    loaded.connectedNodeRecords = recordsOf<FIConnectedNode>(
        loaded.connectedNodes, [&](const ConnectedNode &node) { return newConnectedNode(node, copy); });
    loaded.segmentRecords =
        recordsOf<FISegment>(loaded.segments, [&](const Segment &segment) { return newSegment(segment, copy); });
    makeLabelRecords(loaded.labels, loaded.itemRefs, loaded.properties, copy);
}

// Each link in the order of the reply's sequences, from the last element back; lookups match
// copiedFrom too and search from the newest record, so copies find the copies of their
// neighbours. A chain link that its neighbour does not return (inconsistent data) is dropped,
// so that unlinking a segment never leaves a neighbour pointing at it.
void FIGraph::resolveLinks(const Loaded &loaded)
{
    for (auto at = loaded.connectorRecords.rbegin(); at != loaded.connectorRecords.rend(); ++at)
        if (*at) (*at)->resolveEnds();
    for (auto at = loaded.connectedNodeRecords.rbegin(); at != loaded.connectedNodeRecords.rend(); ++at)
        if (*at) (*at)->resolveComponent();
    // Wraps the bare identity in a handle so that the search goes through the virtual finder. The
    // lambda's name hides the member, hence the explicit this.
    const auto findSegment = [this](const OBID &id) { return this->findSegment(Segment(id)); };
    for (auto at = loaded.segmentRecords.rbegin(); at != loaded.segmentRecords.rend(); ++at)
        if (*at) chainlinks::resolve(**at, findSegment);
    // A separate pass, because a neighbour not yet resolved would look as if it did not return the
    // link. If A names B as its next but B names C as its previous, A's link to B is dropped.
    for (auto at = loaded.segmentRecords.rbegin(); at != loaded.segmentRecords.rend(); ++at)
        if (*at) chainlinks::dropOneSided(**at);
}

FINode *FIGraph::newNode(const Node &node, int copy)
{
    return new FINode(this, node, copy);  // owned by the image's components
}

// The FIConnector constructor enters the record in the image's lists itself; calling addConnector
// here as well would list it twice.
FIConnector *FIGraph::newConnector(const Connector &connector, int copy)
{
    return new FIConnector(this, connector, copy);  // owned by the image's components
}

FIConnectedNode *FIGraph::newConnectedNode(const ConnectedNode &node, int copy)
{
    return new FIConnectedNode(this, node, copy);  // owned by the image's components
}

FISegment *FIGraph::newSegment(const Segment &segment, int copy)
{
    return new FISegment(this, segment, copy);  // owned by the image's components
}

void FIGraph::addNode(FINode *node)
{
    nodes_.append(node);
    contentsVersion_.note();
}

void FIGraph::removeNode(FINode *node)
{
    nodes_.remove(node);
    contentsVersion_.note();
}

void FIGraph::addConnector(FIConnector *connector)
{
    connectors_.append(connector);
    contentsVersion_.note();
}

void FIGraph::removeConnector(FIConnector *connector)
{
    connectors_.remove(connector);
    contentsVersion_.note();
}

void FIGraph::addConnectedNode(FIConnectedNode *node)
{
    connectedNodes_.append(node);
    contentsVersion_.note();
}

void FIGraph::removeConnectedNode(FIConnectedNode *node)
{
    connectedNodes_.remove(node);
    contentsVersion_.note();
}

// Segments move a count of their own. What was derived from nodes, connectors and connected nodes
// stays valid when only a segment comes or goes.
void FIGraph::addSegment(FISegment *segment)
{
    segments_.append(segment);
    segmentsVersion_.note();
}

void FIGraph::removeSegment(FISegment *segment)
{
    segments_.remove(segment);
    segmentsVersion_.note();
}

void FIGraph::removeNodeChange(FINode *node)
{
    removeEntry(nodeChanges_, node);
}

// Must only take the entry out, not delete it: a connector calls this for itself from its
// destructor.
void FIGraph::removeConnectorChange(FIConnector *connector)
{
    removeEntry(connectorChanges_, connector);
}

void FIGraph::removeConnectedNodeChange(FIConnectedNode *node)
{
    removeEntry(connectedNodeChanges_, node);
}

// No version count moves here or in the other change-list helpers: the counts follow the lists of
// records, not what is waiting to be saved.
void FIGraph::removeSegmentChange(FISegment *segment)
{
    removeEntry(segmentChanges_, segment);
}

}  // namespace pim
