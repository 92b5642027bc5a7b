#pragma once

// The file image of a diagram stored as a graph: nodes, connected nodes, connectors and their
// segments, with labels, item references and properties. It binds a repository Graph, loads
// the whole diagram in one remote call ("loadGraph", and the attached property information's
// "loadProperties"), adds copies of another graph's contents, opens the diagram for editing, and
// saves every change in one call ("saveGraph"), binding the item references the server reports.
//
//     FIGraph image;
//     image.setPropertyInfo(&info);           // optional: the diagram's own properties
//     if (image.edit(graph) != 0) ...         // load, then edit(): -1 on failure
//     new FINode(&image, "class");            // or change the records loaded
//     if (image.save() != 0) ...              // the change lists stay for a retry
//     image.clear();                          // quit() while editing, every record dropped
//
// Slots: FIFileInfo's 0 to 14, then 15 read, 16 load, 17 edit, 18 attachEdited, 19 findGraphPart,
// 20 findNode, 21 findConnector, 22 findConnectedNode, 23 findSegment, 24 applyChanges,
// 25 loadContents, 26 newNode, 27 newConnector, 28 newConnectedNode, 29 newSegment. The diagram
// editor's component collections derive from it and override the new… factories (through which
// alone loading and reading make records) and other slots, so nothing may be inserted.

#include "diagram/image/fifileinfo.h"
#include "diagram/image/identityindexedlist.h"
#include "foundation/changecount.h"
#include "repository/content/graph.h"

namespace pim {

class ConnectedNode;
class Connector;
class FIConnectedNode;
class FIConnector;
class FIGraphComponent;
class FINode;
class FISegment;
class GraphComponent;
class Node;
class Segment;
struct FileChange;

class FIGraph : public FIFileInfo {
public:
    FIGraph();

    // Its own clear first.
    ~FIGraph() override;
    // The repository's quit() while editing (its answer not looked at), unbound, every record
    // dropped without deletion records.
    void clear() override;
    // -1 with 112258, 112162 "?" unbound, 112259, 112162 (the graph's name) not editing; the
    // attached information's save first; -1 when that or "saveGraph" fails, every change kept.
    int save() override;
    FIPart *findPart(const DiagramPart &part) override;
    Diagram diagram() override;
    void releaseChanges() override;
    void commitChanges() override;

    // Copies of another graph's contents, New, after what the image holds; -1 with 112258,
    // 112149 while unbound.
    virtual int read(const Graph &graph);
    // Clears, binds and loads; -1 with 112258, 112149 "?" for a null graph, or when the attached
    // information or "loadGraph" fails.
    virtual int load(const Graph &graph);
    // Loads, then the repository's edit(); -1 with 112258, 112141 "?" for a null graph.
    virtual int edit(const Graph &graph);
    // Binds and marks the image editing without loading anything or a remote edit; the
    // attached information loads the diagram's properties (112141 with the name when it fails).
    virtual int attachEdited(const Graph &graph);
    virtual FIGraphComponent *findGraphPart(const GraphComponent &component);
    virtual FINode *findNode(const Node &node);
    virtual FIConnector *findConnector(const Connector &connector);
    virtual FIConnectedNode *findConnectedNode(const ConnectedNode &node);
    virtual FISegment *findSegment(const Segment &segment);
    // After a rename of items: the graph's new identity when the file changes name one, then
    // the labels rewrite what names the items.
    virtual void applyChanges(const Item &ref, const String &newSpacedName,
                              const ORB_Sequence<ItemChange> &changedItems,
                              const ORB_Sequence<FileChange> &fileChanges);
    virtual int loadContents(const Graph &graph, int copy);
    virtual FINode *newNode(const Node &node, int copy);
    virtual FIConnector *newConnector(const Connector &connector, int copy);
    virtual FIConnectedNode *newConnectedNode(const ConnectedNode &node, int copy);
    virtual FISegment *newSegment(const Segment &segment, int copy);

    // The lists' helpers, for the records.
    void addNode(FINode *node);
    void removeNode(FINode *node);
    void addConnector(FIConnector *connector);
    void removeConnector(FIConnector *connector);
    void addConnectedNode(FIConnectedNode *node);
    void removeConnectedNode(FIConnectedNode *node);
    void addSegment(FISegment *segment);
    void removeSegment(FISegment *segment);
    void addNodeChange(FINode *node) { nodeChanges_.append(node); }
    void removeNodeChange(FINode *node);
    void addConnectorChange(FIConnector *connector) { connectorChanges_.append(connector); }
    void removeConnectorChange(FIConnector *connector);
    void addConnectedNodeChange(FIConnectedNode *node) { connectedNodeChanges_.append(node); }
    void removeConnectedNodeChange(FIConnectedNode *node);
    void addSegmentChange(FISegment *segment) { segmentChanges_.append(segment); }
    void removeSegmentChange(FISegment *segment);

    const Graph &graph() const { return graph_; }
    const VtList<FINode> &nodes() const { return nodes_.list(); }
    const VtList<FIConnector> &connectors() const { return connectors_.list(); }
    const VtList<FIConnectedNode> &connectedNodes() const { return connectedNodes_.list(); }
    const VtList<FISegment> &segments() const { return segments_.list(); }
    const VtList<FINode> &nodeChanges() const { return nodeChanges_; }
    const VtList<FIConnector> &connectorChanges() const { return connectorChanges_; }
    const VtList<FIConnectedNode> &connectedNodeChanges() const { return connectedNodeChanges_; }
    const VtList<FISegment> &segmentChanges() const { return segmentChanges_; }
    // Counts every change of the node, connector and connected-node lists, so that what is
    // derived from them can tell when it is out of date.
    ChangeCount contentsVersion() const { return contentsVersion_; }
    // Counts every change of the segment list.
    ChangeCount segmentsVersion() const { return segmentsVersion_; }

private:
    // The records a load made, in the order of the reply's sequences.
    struct Loaded;
    void makeRecords(Loaded &loaded, int copy);
    void resolveLinks(const Loaded &loaded);

    Graph graph_;
    IdentityIndexedList<FINode> nodes_;
    IdentityIndexedList<FIConnector> connectors_;
    IdentityIndexedList<FIConnectedNode> connectedNodes_;
    IdentityIndexedList<FISegment> segments_;
    VtList<FINode> nodeChanges_;  // owns the deletion records
    VtList<FIConnector> connectorChanges_;  // owns the deletion records
    VtList<FIConnectedNode> connectedNodeChanges_;  // owns the deletion records
    VtList<FISegment> segmentChanges_;  // owns the deletion records
    ChangeCount contentsVersion_;
    ChangeCount segmentsVersion_;
};

}  // namespace pim
