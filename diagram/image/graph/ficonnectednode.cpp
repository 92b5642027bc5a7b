/*
 * Places a graph component as a node with a position and size, and tracks it in the graph's node
 * list and change list. Unlike labels and properties, a node reports its changes to its graph, not
 * directly to the image. A loaded node knows its component only by identity until resolveComponent
 * links the two; a new node can be linked at once.
 */
#include "diagram/image/graph/ficonnectednode.h"

#include "diagram/image/changelists.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/handleidentity.h"
#include "repository/content/graphcomponent.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wireblock.h"
#include "repository/content/connectednode.h"

namespace pim {

FIConnectedNode::FIConnectedNode() = default;

FIConnectedNode::FIConnectedNode(const FIConnectedNode &other)
    : FIGraphComponent(other), componentId_(other.componentId_), x_(other.x_), y_(other.y_), sizeX_(other.sizeX_),
      sizeY_(other.sizeY_)
{}

FIConnectedNode::FIConnectedNode(const FIConnectedNode &deleted, DeletionRecord)
    : FIGraphComponent(deleted, deletionRecord), componentId_(deleted.componentId_), x_(deleted.x_), y_(deleted.y_),
      sizeX_(deleted.sizeX_), sizeY_(deleted.sizeY_)
{
    // The graph is asked of the deleted node, since the record itself belongs to no image.
    if (FIGraph *graph = deleted.graph()) graph->addConnectedNodeChange(this);
}

FIConnectedNode::FIConnectedNode(FIFileInfo *image, const ConnectedNode &node, int copy)
    : FIGraphComponent(image, GraphComponent(node), copy)
{
    if (!node.isNull()) {
        // Only the identity is taken here; component_ stays unset until resolveComponent runs.
        componentId_ = identityOf(node->from());
        x_ = node->x();
        y_ = node->y();
        sizeX_ = node->sizeX();
        sizeY_ = node->sizeY();
    }
    if (FIGraph *graph = this->graph()) {
        graph->addConnectedNode(this);
        if (state() != Unchanged) graph->addConnectedNodeChange(this);
    }
}

FIConnectedNode::FIConnectedNode(FIFileInfo *image, const String &type, FIGraphComponent *component)
    : FIGraphComponent(image, "ConnectedNode", type)
{
    // A component of another image is ignored: the node still joins its graph, but without a
    // component.
    if (component && component->fileInfo() == image) link(component);
    if (FIGraph *graph = this->graph()) {
        graph->addConnectedNode(this);
        graph->addConnectedNodeChange(this);
    }
}

FIConnectedNode &FIConnectedNode::operator=(const FIConnectedNode &other)
{
    FIGraphComponent::operator=(other);
    componentId_ = other.componentId_;
    x_ = other.x_;
    y_ = other.y_;
    sizeX_ = other.sizeX_;
    sizeY_ = other.sizeY_;
    component_ = nullptr;
    return *this;
}

FIConnectedNode::~FIConnectedNode()
{
    // The component is left even when there is no graph, so it keeps no pointer to a destroyed
    // node.
    if (component_) component_->removeConnectedNode(this);
    FIGraph *graph = this->graph();
    if (!graph) return;
    graph->removeConnectedNode(this);
    if (state() != Unchanged) graph->removeConnectedNodeChange(this);
    // The record is made last, while the fields and the graph link it copies from are still
    // intact.
    if (leavesDeletionRecord()) new FIConnectedNode(*this, deletionRecord);  // owned by connectedNodeChanges
}

void FIConnectedNode::setState(int state)
{
    followStep(moveState(state), graph(), this, &FIGraph::addConnectedNodeChange, &FIGraph::removeConnectedNodeChange);
}

void *FIConnectedNode::castTo(const std::type_info &type)
{
    return castToSelfOr<FIConnectedNode, FIGraphComponent>(this, type);
}

void FIConnectedNode::setComponent(FIGraphComponent *component)
{
    // Null is accepted and detaches the node: its component identity becomes empty and the node is
    // marked Changed.
    if (component == component_ || !fileInfo() || (component && component->fileInfo() != fileInfo())) return;
    if (component_) component_->removeConnectedNode(this);
    component_ = nullptr;
    componentId_ = OBID();
    if (component) link(component);
    setState(Changed);
}

void FIConnectedNode::setPosition(float x, float y)
{
    // The comparison is exact, so even the smallest difference in a coordinate marks the node
    // Changed, while setting the same position again leaves its state alone.
    if (!fileInfo() || (x == x_ && y == y_)) return;
    x_ = x;
    y_ = y;
    setState(Changed);
}

void FIConnectedNode::setSize(float sizeX, float sizeY)
{
    if (!fileInfo() || (sizeX == sizeX_ && sizeY == sizeY_)) return;
    sizeX_ = sizeX;
    sizeY_ = sizeY;
    setState(Changed);
}

void FIConnectedNode::resolveComponent()
{
    // Linking here does not mark the node Changed, even when the component found is a copy and its
    // identity replaces the stored one.
    FIGraph *graph = this->graph();
    if (!graph || component_) return;
    // A component the image does not hold keeps its stored identity, as a connector's end does.
    if (FIGraphComponent *found = graph->findGraphPart(GraphComponent(componentId_))) link(found);
}

void FIConnectedNode::link(FIGraphComponent *component)
{
    // The previous component is not told, so a caller must remove the node from it first, as
    // setComponent does. Pointer, identity and the component's own node list are set together to
    // stay in agreement.
    component_ = component;
    componentId_ = component->obid();
    component->addConnectedNode(this);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIConnectedNode &record)
{
    // The base is written as FIComponent, so nothing FIGraphComponent adds goes on the wire; the
    // reader makes the same cast and must keep the same field order.
    stream << static_cast<const FIComponent &>(record) << record.componentId_;
    return writeWords(stream, record.x_, record.y_, record.sizeX_, record.sizeY_);
}

MemRecStream &operator>>(MemRecStream &stream, FIConnectedNode &record)
{
    stream >> static_cast<FIComponent &>(record);
    stream >> record.componentId_ >> record.x_ >> record.y_ >> record.sizeX_ >> record.sizeY_;
    return stream;
}

}  // namespace pim
