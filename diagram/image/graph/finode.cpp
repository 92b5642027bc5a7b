/*
 * Keeps a node's position and size and its place in two lists of the graph image: the nodes, and
 * the nodes with changes. A node enters them when it is built in a graph image and leaves them
 * when destroyed; outside one it is in neither. A setter stores the values and calls setState,
 * which moves the node in or out of the change list as its state requires.
 */
#include "diagram/image/graph/finode.h"

#include "diagram/image/changelists.h"
#include "diagram/image/graph/figraph.h"
#include "repository/content/graphcomponent.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wireblock.h"
#include "repository/content/node.h"

namespace pim {

FINode::FINode() = default;

FINode::FINode(const FINode &other)
    : FIGraphComponent(other), x_(other.x_), y_(other.y_), sizeX_(other.sizeX_), sizeY_(other.sizeY_)
{}

FINode::FINode(const FINode &deleted, DeletionRecord)
    : FIGraphComponent(deleted, deletionRecord), x_(deleted.x_), y_(deleted.y_), sizeX_(deleted.sizeX_),
      sizeY_(deleted.sizeY_)
{
    if (FIGraph *graph = deleted.graph()) graph->addNodeChange(this);
}

FINode::FINode(FIFileInfo *image, const Node &node, int copy) : FIGraphComponent(image, GraphComponent(node), copy)
{
    if (!node.isNull()) {
        x_ = node->x();
        y_ = node->y();
        sizeX_ = node->sizeX();
        sizeY_ = node->sizeY();
    }
    if (FIGraph *graph = this->graph()) {
        graph->addNode(this);
        // A node belongs in the change list exactly while its state is not Unchanged; setState and
        // the destructor count on this.
        if (state() != Unchanged) graph->addNodeChange(this);
    }
}

FINode::FINode(FIFileInfo *image, const String &type) : FIGraphComponent(image, "Node", type)
{
    if (FIGraph *graph = this->graph()) {
        graph->addNode(this);
        graph->addNodeChange(this);
    }
}

FINode &FINode::operator=(const FINode &other)
{
    FIGraphComponent::operator=(other);
    x_ = other.x_;
    y_ = other.y_;
    sizeX_ = other.sizeX_;
    sizeY_ = other.sizeY_;
    return *this;
}

FINode::~FINode()
{
    FIGraph *graph = this->graph();
    if (!graph) return;
    graph->removeNode(this);
    // The dying node leaves the change list before its deletion record, built from fields that
    // still exist here, enters it.
    if (state() != Unchanged) graph->removeNodeChange(this);
    if (leavesDeletionRecord()) new FINode(*this, deletionRecord);  // owned by nodeChanges
}

void FINode::setState(int state)
{
    followStep(moveState(state), graph(), this, &FIGraph::addNodeChange, &FIGraph::removeNodeChange);
}

void *FINode::castTo(const std::type_info &type)
{
    return castToSelfOr<FINode, FIGraphComponent>(this, type);
}

void FINode::setPosition(float x, float y)
{
    // From (10, 20), a move to (10, 25) marks the node once; a second identical call returns here.
    if (!fileInfo() || (x == x_ && y == y_)) return;
    x_ = x;
    y_ = y;
    setState(Changed);
}

void FINode::setSize(float sizeX, float sizeY)
{
    if (!fileInfo() || (sizeX == sizeX_ && sizeY == sizeY_)) return;
    sizeX_ = sizeX;
    sizeY_ = sizeY;
    setState(Changed);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FINode &record)
{
    // Without the cast this operator would choose itself and recurse without end.
    stream << static_cast<const FIComponent &>(record);
    return writeWords(stream, record.x_, record.y_, record.sizeX_, record.sizeY_);
}

MemRecStream &operator>>(MemRecStream &stream, FINode &record)
{
    stream >> static_cast<FIComponent &>(record);
    stream >> record.x_ >> record.y_ >> record.sizeX_ >> record.sizeY_;
    return stream;
}

}  // namespace pim
