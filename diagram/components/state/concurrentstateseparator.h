#pragma once

// One line between concurrent regions of a super state: a straight line of two points, start
// above or left of end, vertical or horizontal for its life. It knows the regions on either
// side (regionsBefore: their right or bottom side lies on it; regionsAfter: their left or top
// side), each of which lists it in turn, and the separators it dragged along at the last
// dragAttached, which it can put back. Both kinds of lists are kept from both ends, so
// destroying a separator or a region leaves no one pointing at it.
//
// Coordinates compare with a tolerance: values are equal when they differ by less than 1; a
// point lies strictly inside a range when it is more than 1 away from both ends.
//
// The super state owns its separators (and a removed region the one it took away); their
// picture is the collection's.

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grzigzagline.h"

namespace pim {

class EncloseNode;
class StateRegion;

class ConcurrentStateSeparator : public GrZigZagLine {
public:
    // The side of a separator a region lies on.
    enum Side { regionBefore = 0, regionAfter = 1 };

    // Not shown; vertical when both points have exactly the same x.
    ConcurrentStateSeparator(GrPicture *picture, const FPoint &start, const FPoint &end);
    // Leaves the lists of its regions and of the separators it dragged or was dragged by.
    ~ConcurrentStateSeparator() override;

    // On the line and strictly between the ends.
    bool passesThrough(const FPoint &point) const;
    // The other orientation, and this one's start (end) passes through the other.
    bool startsOn(const ConcurrentStateSeparator &other) const;
    bool endsOn(const ConcurrentStateSeparator &other) const;
    // Where the two cross: the other orientation, each within the other's extent widened by
    // the tolerance, and the point at none of their ends (a T-junction is no crossing).
    bool crossing(const ConcurrentStateSeparator &other, FPoint &point) const;
    // The same orientation and line, and their extents overlap or touch.
    bool overlaps(const ConcurrentStateSeparator &other) const;
    // This one spans both, in whole units; border flags of either.
    void extendOver(const ConcurrentStateSeparator &other);
    // This one ends at the point; the new piece, shown with the super state's separator pen,
    // runs on from it to the old end and takes over the end's border flag.
    ConcurrentStateSeparator *splitAt(EncloseNode *superState, const FPoint &point);
    // Both region lists found again among the super state's regions.
    void relinkRegions(EncloseNode *superState);
    // Whether the region borders this separator, and on which side.
    bool adjacency(StateRegion &region, Side &side) const;
    void saveEnds();
    // Every other separator of the super state that starts or ends on this one has that end
    // moved across this one by delta, after its points were saved; they are remembered.
    void dragAttached(EncloseNode *superState, float delta);
    // The separators of the last drag back to their saved points; forgotten.
    void restoreAttached();

    // For the regions' mirror lists.
    void link(StateRegion *region, Side side);
    void unlink(StateRegion *region);
    void unlinkRegions();

    FPoint start() const { return *point(0); }
    FPoint end() const { return *point(1); }
    void setStart(const FPoint &position) { movePoint(point(0), position); }
    void setEnd(const FPoint &position) { movePoint(point(1), position); }
    // The coordinate along the line and the one of the line itself.
    float along(const FPoint &point) const { return vertical_ ? point.y : point.x; }
    float across() const { return vertical_ ? point(0)->x : point(0)->y; }

    int vertical() const { return vertical_; }
    int startOnBorder() const { return startOnBorder_; }
    int endOnBorder() const { return endOnBorder_; }
    void setStartOnBorder(int onBorder) { startOnBorder_ = onBorder; }
    void setEndOnBorder(int onBorder) { endOnBorder_ = onBorder; }
    FPoint savedStart() const { return savedStart_; }
    FPoint savedEnd() const { return savedEnd_; }
    const VtList<StateRegion> &regionsBefore() const { return regionsBefore_; }
    const VtList<StateRegion> &regionsAfter() const { return regionsAfter_; }
    const VtList<ConcurrentStateSeparator> &attached() const { return attached_; }

    // The tolerance of every comparison here.
    static bool same(float a, float b);

private:
    void forgetAttached();
    // A point whose coordinate along the line is the value.
    FPoint pointAlong(float value) const;

    int vertical_;
    int startOnBorder_ = 0;
    int endOnBorder_ = 0;
    FPoint savedStart_;
    FPoint savedEnd_;
    VtList<StateRegion> regionsBefore_;  // not owned; mirrored by the regions
    VtList<StateRegion> regionsAfter_;  // not owned; mirrored by the regions
    VtList<ConcurrentStateSeparator> attached_;  // not owned; mirrored by draggedBy_
    VtList<ConcurrentStateSeparator> draggedBy_;  // the separators whose attached lists hold this one
};

}  // namespace pim
