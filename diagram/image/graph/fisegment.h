#pragma once

// The record of one segment of a connector's polyline: its start point and its neighbours in the
// connector's chain. The chain is doubly linked, each link held as a pointer and as the
// neighbour's identity (what is saved); a segment's next is Y exactly when Y's previous is that
// segment. The connector's segments list only says which segments belong to it.
//
// Slots, after FIGraphComponent's (0 to 10): 11 setConnector, 12 setStart, 13 unlink,
// 14 moveBefore, 15 moveAfter. The editor's segments derive from it and rely on this order;
// nothing may be inserted. Code knows a segment by its class, never by its type text.
//
// On the wire: FIComponent's fields, then OBID connectorId, OBID previousId, OBID nextId,
// float startX, startY.

#include "diagram/image/graph/figraphcomponent.h"

namespace pim {

class Segment;

class FISegment : public FIGraphComponent {
public:
    FISegment();
    FISegment(const FISegment &other);
    FISegment(const FISegment &deleted, DeletionRecord);
    // Joins its connector when the image holds it; the neighbours stay open until the graph
    // image resolves them (resolveNeighbours).
    FISegment(FIFileInfo *image, const Segment &segment, int copy);
    // A new segment of the connector, right after `after` when that is one of the connector's,
    // else in front of the chain; a connector of another image is taken as none.
    FISegment(FIFileInfo *image, const String &type, FIConnector *connector, FISegment *after);
    FISegment &operator=(const FISegment &other);

    // Unlinks (the chain closes over the gap), leaves the connector, then the deletion rule.
    ~FISegment() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    // Moves the segment to another connector (none: out of any), right after `after` there
    // (none: at the start of the chain). Nothing for a connector of another image.
    virtual void setConnector(FIConnector *connector, FISegment *after);
    // Only for a segment with a connector, in an image.
    virtual void setStart(float x, float y);
    // Takes the segment out of the chain, which closes over the gap; it keeps its connector.
    virtual void unlink();
    // Right before `before` (none: to the end of the chain); nothing without a connector or an
    // image, for itself, or for a segment of another connector.
    virtual void moveBefore(FISegment *before);
    // Right after `after` (none: to the start of the chain), with the same guards.
    virtual void moveAfter(FISegment *after);

    // One side of a link, which the chain operations set in pairs; a change marks the segment.
    void setPrevious(FISegment *previous);
    void setNext(FISegment *next);
    // After loading: the neighbours the image found (chainlinks::resolve); nothing marked.
    void setLoadedLinks(FISegment *previous, FISegment *next);

    const OBID &connectorId() const { return connectorId_; }
    const OBID &previousId() const { return previousId_; }
    const OBID &nextId() const { return nextId_; }
    float startX() const { return startX_; }
    float startY() const { return startY_; }
    FISegment *next() const { return next_; }
    FIConnector *connector() const { return connector_; }
    FISegment *previous() const { return previous_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FISegment &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FISegment &record);

private:
    // The guards both moves share.
    bool mayMoveNear(const FISegment *target) const;
    // A link changed: counted by the connector (FIConnector::segmentChanges).
    void noteLinkChange();
    void insertInto(FIConnector *connector, FISegment *after);

    OBID connectorId_;
    OBID previousId_;
    OBID nextId_;
    float startX_ = 0;
    float startY_ = 0;
    FISegment *next_ = nullptr;  // not owned
    FIConnector *connector_ = nullptr;  // not owned
    FISegment *previous_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FISegment &record);
MemRecStream &operator>>(MemRecStream &stream, FISegment &record);

}  // namespace pim
