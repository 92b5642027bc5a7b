/*
 * Keeps a connector's ends, segments and place in the graph image's lists in step with one
 * another. Loading makes a record that knows its ends by identity only; resolveEnds later finds
 * the components and links them. linkFrom and linkTo set pointer, identity and the component's own
 * list together, and the setters go through them and then through setState, which keeps the
 * image's change list current. Destruction takes the same links apart and may leave a deletion
 * record behind.
 */
#include "diagram/image/graph/ficonnector.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/handleidentity.h"
#include "repository/content/graphcomponent.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wireblock.h"
#include "repository/content/connector.h"

namespace pim {

FIConnector::FIConnector() = default;

FIConnector::FIConnector(const FIConnector &other)
    : FIComponent(other), fromId_(other.fromId_), toId_(other.toId_), width_(other.width_), endX_(other.endX_),
      endY_(other.endY_)
{}

FIConnector::FIConnector(const FIConnector &deleted, DeletionRecord)
    : FIComponent(deleted, deletionRecord), fromId_(deleted.fromId_), toId_(deleted.toId_), width_(deleted.width_),
      endX_(deleted.endX_), endY_(deleted.endY_)
{
    // The graph is asked of the deleted record. The new one keeps the end identities but null end
    // pointers, so destroying it later touches no component's list.
    if (FIGraph *graph = deleted.graph()) graph->addConnectorChange(this);
}

FIConnector::FIConnector(FIFileInfo *image, const Connector &connector, int copy)
    : FIComponent(image, Component(connector), copy)
{
    if (!connector.isNull()) {
        fromId_ = identityOf(connector->from());
        toId_ = identityOf(connector->to());
        width_ = connector->width();
        endX_ = connector->endX();
        endY_ = connector->endY();
    }
    if (FIGraph *graph = this->graph()) {
        graph->addConnector(this);
        // The virtual setState of this class is out of reach while the base constructor runs, so a
        // record that starts out other than Unchanged is listed here.
        if (state() != Unchanged) graph->addConnectorChange(this);
    }
}

FIConnector::FIConnector(FIFileInfo *image, const String &type, FIGraphComponent *from, FIGraphComponent *to)
    : FIComponent(image, "Connector", type)
{
    if (from && from->fileInfo() == image) linkFrom(from);
    if (to && to->fileInfo() == image) linkTo(to);
    if (FIGraph *graph = this->graph()) {
        graph->addConnector(this);
        graph->addConnectorChange(this);
    }
}

FIConnector &FIConnector::operator=(const FIConnector &other)
{
    FIComponent::operator=(other);
    fromId_ = other.fromId_;
    toId_ = other.toId_;
    width_ = other.width_;
    endX_ = other.endX_;
    endY_ = other.endY_;
    from_ = nullptr;
    to_ = nullptr;
    return *this;
}

// Deleting a segment must take it off segments_, or the loop over them would not end.
FIConnector::~FIConnector()
{
    while (!segments_.isEmpty()) delete segments_.first();
    if (from_) from_->removeConnectorFrom(this);
    if (to_) to_->removeConnectorTo(this);
    FIGraph *graph = this->graph();
    if (!graph) return;
    graph->removeConnector(this);
    // The dying record leaves the change list before its deletion record enters it, so no dangling
    // pointer stays there.
    if (state() != Unchanged) graph->removeConnectorChange(this);
    if (leavesDeletionRecord()) new FIConnector(*this, deletionRecord);  // owned by connectorChanges
}

void FIConnector::setState(int state)
{
    followStep(moveState(state), graph(), this, &FIGraph::addConnectorChange, &FIGraph::removeConnectorChange);
}

void *FIConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<FIConnector, FIComponent>(this, type);
}

void FIConnector::setType(const String &type)
{
    FIComponent::setType(type);
    for (int i = segments_.count() - 1; i >= 0; --i) segments_[i]->setType(type);
}

void FIConnector::setFrom(FIGraphComponent *from)
{
    // With an unresolved end, from_ is null, so passing null returns here and keeps the stored
    // identity.
    if (from == from_ || !fileInfo() || (from && from->fileInfo() != fileInfo())) return;
    if (from_) from_->removeConnectorFrom(this);
    from_ = nullptr;
    // Cleared so that an end set to none is also written as nil.
    fromId_ = OBID();
    if (from) linkFrom(from);
    setState(Changed);
}

void FIConnector::setTo(FIGraphComponent *to)
{
    if (to == to_ || !fileInfo() || (to && to->fileInfo() != fileInfo())) return;
    if (to_) to_->removeConnectorTo(this);
    to_ = nullptr;
    toId_ = OBID();
    if (to) linkTo(to);
    setState(Changed);
}

void FIConnector::setWidth(float width)
{
    if (!fileInfo() || width == width_) return;
    width_ = width;
    setState(Changed);
}

void FIConnector::setEnd(float x, float y)
{
    // One differing coordinate is enough: from (3, 4) to (3, 5) marks the connector Changed, (3,
    // 4) again does not.
    if (!fileInfo() || (x == endX_ && y == endY_)) return;
    endX_ = x;
    endY_ = y;
    setState(Changed);
}

FISegment *FIConnector::firstSegment() const
{
    return chainlinks::end(segments_, nullptr, true);
}

FISegment *FIConnector::lastSegment() const
{
    return chainlinks::end(segments_, nullptr, false);
}

FISegment *FIConnector::firstSegmentBut(const FISegment *except) const
{
    return chainlinks::end(segments_, except, true);
}

FISegment *FIConnector::lastSegmentBut(const FISegment *except) const
{
    return chainlinks::end(segments_, except, false);
}

void FIConnector::resolveEnds()
{
    FIGraph *graph = this->graph();
    if (!graph) return;
    // An end the image does not hold keeps its stored identity: a save writes back what it read.
    if (!from_)
        if (FIGraphComponent *from = graph->findGraphPart(GraphComponent(fromId_))) linkFrom(from);
    // An end already linked is skipped, so a second call does not enter the connector twice in a
    // component's list.
    if (!to_)
        if (FIGraphComponent *to = graph->findGraphPart(GraphComponent(toId_))) linkTo(to);
}

FIGraph *FIConnector::graph() const
{
    return graph_(fileInfo());
}

void FIConnector::linkFrom(FIGraphComponent *from)
{
    from_ = from;
    // The identity is taken from the component, replacing the one searched for: for a copy, the
    // search may have found the copy of the neighbour.
    fromId_ = from->obid();
    from->addConnectorFrom(this);
}

void FIConnector::linkTo(FIGraphComponent *to)
{
    to_ = to;
    toId_ = to->obid();
    to->addConnectorTo(this);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIConnector &record)
{
    stream << static_cast<const FIComponent &>(record) << record.fromId_ << record.toId_;
    return writeWords(stream, record.width_, record.endX_, record.endY_);
}

MemRecStream &operator>>(MemRecStream &stream, FIConnector &record)
{
    // Reads in the order operator<< writes. Only identities arrive; the end pointers are left as
    // they are.
    stream >> static_cast<FIComponent &>(record);
    stream >> record.fromId_ >> record.toId_ >> record.width_ >> record.endX_ >> record.endY_;
    return stream;
}

}  // namespace pim
