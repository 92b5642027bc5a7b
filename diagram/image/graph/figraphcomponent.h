#pragma once

// The record of a component that connectors end at and connected nodes sit on: a node, a
// connected node or a segment of a graph image. It knows, without owning them, the connectors
// whose from end and whose to end it is and the connected nodes placed on it; those records keep
// the lists in step (FIConnector, FIConnectedNode), the graph image's load fills them.
//
// Slots: FIComponent's (0 to 10); it adds none. Derived classes (FINode, FIConnectedNode,
// FISegment and the editor's components) rely on this order.
//
// On the wire: FIComponent's fields.

#include "diagram/image/ficomponent.h"
#include "foundation/castmemo.h"
#include "foundation/changecount.h"

namespace pim {

class FIConnectedNode;
class FIConnector;
class FIGraph;
class GraphComponent;

class FIGraphComponent : public FIComponent {
public:
    FIGraphComponent();
    FIGraphComponent(const FIGraphComponent &other);
    FIGraphComponent(const FIGraphComponent &deleted, DeletionRecord);
    FIGraphComponent(FIFileInfo *image, const GraphComponent &component, int copy);
    FIGraphComponent(FIFileInfo *image, const String &className, const String &type);
    FIGraphComponent &operator=(const FIGraphComponent &other);

    // The connected nodes leave it, then the connectors' ends: each of those records is Changed.
    ~FIGraphComponent() override;
    void *castTo(const std::type_info &type) override;

    // The component's image as a graph image; null outside one.
    FIGraph *graph() const;

    void addConnectorFrom(FIConnector *connector)
    {
        connectorsFrom_.append(connector);
        listChanges_.note();
    }
    void removeConnectorFrom(FIConnector *connector)
    {
        connectorsFrom_.remove(connector);
        listChanges_.note();
    }
    void addConnectorTo(FIConnector *connector)
    {
        connectorsTo_.append(connector);
        listChanges_.note();
    }
    void removeConnectorTo(FIConnector *connector)
    {
        connectorsTo_.remove(connector);
        listChanges_.note();
    }
    void addConnectedNode(FIConnectedNode *node)
    {
        connectedNodes_.append(node);
        listChanges_.note();
    }
    void removeConnectedNode(FIConnectedNode *node)
    {
        connectedNodes_.remove(node);
        listChanges_.note();
    }
    // Counts every change of the three lists: what a reader derived from them holds until the
    // count moves on.
    ChangeCount listChanges() const { return listChanges_; }

    const VtList<FIConnector> &connectorsFrom() const { return connectorsFrom_; }
    const VtList<FIConnector> &connectorsTo() const { return connectorsTo_; }
    const VtList<FIConnectedNode> &connectedNodes() const { return connectedNodes_; }

private:
    VtList<FIConnector> connectorsFrom_;  // not owned
    VtList<FIConnector> connectorsTo_;  // not owned
    VtList<FIConnectedNode> connectedNodes_;  // not owned
    ChangeCount listChanges_;
    CastMemo<FIGraph, FIFileInfo> graph_;
};

}  // namespace pim
