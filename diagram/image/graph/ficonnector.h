#pragma once

// The record of a connector of a graph image: the components at its from and to ends, its width,
// its end point, and the segments it owns, whose chain gives its polyline. A connector is a
// component but no graph component: no connector ends at it and nothing sits on it.
//
// Slots, after FIComponent's (0 to 10, with 9 setType overridden): 11 setFrom, 12 setTo,
// 13 setWidth, 14 setEnd. The editor's connectors derive from it and rely on this order;
// nothing may be inserted.
//
// On the wire: FIComponent's fields, then OBID fromId, OBID toId, float width, endX, endY.

#include "diagram/image/ficomponent.h"
#include "foundation/castmemo.h"
#include "foundation/changecount.h"

namespace pim {

class Connector;
class FIGraph;
class FIGraphComponent;
class FISegment;

class FIConnector : public FIComponent {
public:
    FIConnector();
    FIConnector(const FIConnector &other);
    FIConnector(const FIConnector &deleted, DeletionRecord);
    // The ends stay open until the graph image resolves them (resolveEnds).
    FIConnector(FIFileInfo *image, const Connector &connector, int copy);
    // Ends of another image are taken as none.
    FIConnector(FIFileInfo *image, const String &type, FIGraphComponent *from, FIGraphComponent *to);
    FIConnector &operator=(const FIConnector &other);

    // Deletes the segments (each leaving its deletion record), leaves its ends, then the
    // deletion rule.
    ~FIConnector() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    // The connector's type, then each segment's, from the last to the first.
    void setType(const String &type) override;
    // Nothing for the current end, for a component of another image, or outside an image; else
    // the end moves (none: nil) and the connector is Changed.
    virtual void setFrom(FIGraphComponent *from);
    virtual void setTo(FIGraphComponent *to);
    virtual void setWidth(float width);
    virtual void setEnd(float x, float y);

    // The ends of the chain: the segment without a previous (without a next), preferring one
    // that has a next (a previous), the one nearest the start of segments among the others.
    FISegment *firstSegment() const;
    FISegment *lastSegment() const;
    // The same, among the segments other than `except`.
    FISegment *firstSegmentBut(const FISegment *except) const;
    FISegment *lastSegmentBut(const FISegment *except) const;
    // After loading: the ends of fromId and toId in the image; an end the image does not hold
    // stays unlinked with its identity kept. Nothing marked.
    void resolveEnds();

    void addSegment(FISegment *segment)
    {
        segments_.append(segment);
        noteSegmentChange();
    }
    void removeSegment(FISegment *segment)
    {
        segments_.remove(segment);
        noteSegmentChange();
    }
    // Counts every change of the segments list, of a link between segments (FISegment) and of
    // what else a reader of the chain depends on (the editor's segments tell when they are shown
    // or hidden): what a reader derived from the chain holds until the count moves on.
    void noteSegmentChange() { segmentChanges_.note(); }
    ChangeCount segmentChanges() const { return segmentChanges_; }
    FIGraph *graph() const;

    const OBID &fromId() const { return fromId_; }
    const OBID &toId() const { return toId_; }
    float width() const { return width_; }
    float endX() const { return endX_; }
    float endY() const { return endY_; }
    const VtList<FISegment> &segments() const { return segments_; }
    FIGraphComponent *from() const { return from_; }
    FIGraphComponent *to() const { return to_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIConnector &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIConnector &record);

private:
    void linkFrom(FIGraphComponent *from);
    void linkTo(FIGraphComponent *to);

    OBID fromId_;
    OBID toId_;
    float width_ = 0;
    float endX_ = 0;
    float endY_ = 0;
    ChangeCount segmentChanges_;
    VtList<FISegment> segments_;  // owned
    FIGraphComponent *from_ = nullptr;  // not owned
    FIGraphComponent *to_ = nullptr;  // not owned
    CastMemo<FIGraph, FIFileInfo> graph_;
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIConnector &record);
MemRecStream &operator>>(MemRecStream &stream, FIConnector &record);

}  // namespace pim
