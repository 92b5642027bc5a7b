/*
 * Links segments into a connector's chain and keeps pointers, saved identities and change marks in
 * agreement. Moves first unlink the segment, then hand the new place to chainlinks, which sets
 * both sides of a link through setPrevious and setNext; those store the identity, count the change
 * on the connector and mark the segment. Belonging to a connector is separate: its list can hold a
 * segment that has no links. Loaded segments first have only the neighbours' identities, and
 * setLoadedLinks supplies the pointers later without marking.
 */
#include "diagram/image/graph/fisegment.h"

#include "diagram/image/chainlinks.h"
#include "diagram/image/changelists.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/handleidentity.h"
#include "repository/content/graphcomponent.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wireblock.h"
#include "repository/content/connector.h"
#include "repository/content/segment.h"

namespace pim {

FISegment::FISegment() = default;

FISegment::FISegment(const FISegment &other)
    : FIGraphComponent(other), connectorId_(other.connectorId_), previousId_(other.previousId_), nextId_(other.nextId_),
      startX_(other.startX_), startY_(other.startY_)
{}

FISegment::FISegment(const FISegment &deleted, DeletionRecord)
    : FIGraphComponent(deleted, deletionRecord), connectorId_(deleted.connectorId_), previousId_(deleted.previousId_),
      nextId_(deleted.nextId_), startX_(deleted.startX_), startY_(deleted.startY_)
{
    if (FIGraph *graph = deleted.graph()) graph->addSegmentChange(this);
}

FISegment::FISegment(FIFileInfo *image, const Segment &segment, int copy)
    : FIGraphComponent(image, GraphComponent(segment), copy)
{
    if (!segment.isNull()) {
        connectorId_ = identityOf(segment->connector());
        previousId_ = identityOf(segment->previous());
        nextId_ = identityOf(segment->next());
        startX_ = segment->startX();
        startY_ = segment->startY();
    }
    FIGraph *graph = this->graph();
    if (!graph) return;
    if ((connector_ = graph->findConnector(Connector(connectorId_)))) {
        connector_->addSegment(this);
        // The record found supplies the identity from here on; when none is found, the
        // repository's one stays.
        connectorId_ = connector_->obid();
    }
    graph->addSegment(this);
    if (state() != Unchanged) graph->addSegmentChange(this);
}

FISegment::FISegment(FIFileInfo *image, const String &type, FIConnector *connector, FISegment *after)
    : FIGraphComponent(image, "Segment", type)
{
    if (connector && connector->fileInfo() == image) insertInto(connector, after);
    if (FIGraph *graph = this->graph()) {
        graph->addSegment(this);
        graph->addSegmentChange(this);
    }
}

// A new segment goes right after `after` when that is on the connector, else in front of the
// chain; the neighbours whose links change are marked, the new segment stays New.
void FISegment::insertInto(FIConnector *connector, FISegment *after)
{
    connector_ = connector;
    connectorId_ = connector->obid();
    // The connector is set before linking so that the link changes are counted on it, and the
    // segment joins its list afterwards, so firstSegment() does not come upon the segment itself.
    // On an empty connector neither branch runs and both links stay null.
    if (after && after->connector_ == connector)
        chainlinks::linkAfter(*this, *after);
    else if (FISegment *first = connector->firstSegment())
        chainlinks::linkInFront(*this, *first);
    connector->addSegment(this);
}

FISegment &FISegment::operator=(const FISegment &other)
{
    FIGraphComponent::operator=(other);
    connectorId_ = other.connectorId_;
    previousId_ = other.previousId_;
    nextId_ = other.nextId_;
    startX_ = other.startX_;
    startY_ = other.startY_;
    // Counted while connector_ still names the old connector. Identities are copied, pointers are
    // not, as they would tie this record into the other's chain.
    noteLinkChange();
    next_ = nullptr;
    connector_ = nullptr;
    previous_ = nullptr;
    return *this;
}

FISegment::~FISegment()
{
    // Unlinking comes first: it needs connector_ to count the change, and it can mark this segment
    // Changed, which the state test below must see.
    unlink();
    if (connector_) connector_->removeSegment(this);
    FIGraph *graph = this->graph();
    if (!graph) return;
    graph->removeSegment(this);
    if (state() != Unchanged) graph->removeSegmentChange(this);
    if (leavesDeletionRecord()) new FISegment(*this, deletionRecord);  // owned by segmentChanges
}

void FISegment::setState(int state)
{
    followStep(moveState(state), graph(), this, &FIGraph::addSegmentChange, &FIGraph::removeSegmentChange);
}

void *FISegment::castTo(const std::type_info &type)
{
    return castToSelfOr<FISegment, FIGraphComponent>(this, type);
}

void FISegment::setConnector(FIConnector *connector, FISegment *after)
{
    if (connector && connector->fileInfo() != fileInfo()) return;
    // The old chain closes while connector_ is still the old connector, which therefore counts the
    // change.
    unlink();
    if (connector_) connector_->removeSegment(this);
    connector_ = connector;
    if (!connector) {
        connectorId_ = OBID();
        return;
    }
    connectorId_ = connector->obid();
    connector->addSegment(this);
    // Only now does mayMoveNear compare `after` with the new connector.
    moveAfter(after);
}

void FISegment::setStart(float x, float y)
{
    if (!connector_ || !fileInfo() || (x == startX_ && y == startY_)) return;
    startX_ = x;
    startY_ = y;
    setState(Changed);
}

void FISegment::unlink()
{
    chainlinks::unlink(*this);
}

bool FISegment::mayMoveNear(const FISegment *target) const
{
    // A null target passes and stands for an end of the chain; the segment itself is refused,
    // since it would be linked to itself.
    return connector_ && fileInfo() && target != this && (!target || target->connector_ == connector_);
}

void FISegment::moveBefore(FISegment *before)
{
    if (!mayMoveNear(before)) return;
    // With A, B, C, moving A before null first leaves B, C; lastSegmentBut passes over A, still in
    // the connector's list, finds C, and the chain becomes B, C, A.
    unlink();
    if (before)
        chainlinks::linkBefore(*this, *before);
    else if (FISegment *last = connector_->lastSegmentBut(this))
        chainlinks::linkBehind(*this, *last);
}

void FISegment::moveAfter(FISegment *after)
{
    if (!mayMoveNear(after)) return;
    // Moving C after A in A, B, C gives A, B and then A, C, B.
    unlink();
    if (after)
        chainlinks::linkAfter(*this, *after);
    else if (FISegment *first = connector_->firstSegmentBut(this))
        chainlinks::linkInFront(*this, *first);
}

void FISegment::noteLinkChange()
{
    if (connector_) connector_->noteSegmentChange();
}

void FISegment::setPrevious(FISegment *previous)
{
    if (previous == previous_) return;
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    noteLinkChange();
    setState(Changed);
}

void FISegment::setNext(FISegment *next)
{
    if (next == next_) return;
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
    noteLinkChange();
    setState(Changed);
}

void FISegment::setLoadedLinks(FISegment *previous, FISegment *next)
{
    // No equality test here, unlike in setPrevious: a neighbour that was not found may have a null
    // pointer already, yet its saved identity must still become nil.
    previous_ = previous;
    previousId_ = previous ? previous->obid() : OBID();
    next_ = next;
    nextId_ = next ? next->obid() : OBID();
    noteLinkChange();
}

ORB_ostream &operator<<(ORB_ostream &stream, const FISegment &record)
{
    stream << static_cast<const FIComponent &>(record) << record.connectorId_ << record.previousId_ << record.nextId_;
    return writeWords(stream, record.startX_, record.startY_);
}

MemRecStream &operator>>(MemRecStream &stream, FISegment &record)
{
    stream >> static_cast<FIComponent &>(record);
    stream >> record.connectorId_ >> record.previousId_ >> record.nextId_ >> record.startX_ >> record.startY_;
    return stream;
}

}  // namespace pim
