/*
 * Implements the geometry and the bookkeeping of a line between state regions. Tests such as
 * crossing, overlaps and adjacency treat vertical and horizontal lines alike by working with a
 * coordinate along the line and one across it. The super state uses them to merge, split and
 * relink its separators; merging and splitting also carry the border flags along. A drag first
 * finds the lines that end on this one, saves their points and moves them, so that restoreAttached
 * can undo it. Region and drag lists are mirrored, so clearing one end has to tell the other.
 */
#include "diagram/components/state/concurrentstateseparator.h"

#include "diagram/components/state/enclosenode.h"
#include "diagram/components/state/stateregion.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// Within the range widened by the tolerance on both sides.
bool within(float value, float low, float high)
{
    // For the range 10 to 20 this accepts 9.5 and 20.5, but not 9 or 21.
    return value > low - 1 && value < high + 1;
}

// More than the tolerance away from both ends.
bool strictlyInside(float value, float low, float high)
{
    return value > low + 1 && value < high - 1;
}

// Moves the point across the other separator's line by delta: along x across a vertical one.
FPoint movedAcross(const FPoint &point, const ConcurrentStateSeparator &other, float delta)
{
    return other.vertical() ? FPoint(point.x + delta, point.y) : FPoint(point.x, point.y + delta);
}

}  // namespace

// The orientation test is exact, without the tolerance: x values of 10 and 10.5 make a horizontal
// line. The points must be appended in this order, as start() and end() read them by index.
ConcurrentStateSeparator::ConcurrentStateSeparator(GrPicture *picture, const FPoint &start, const FPoint &end)
    : GrZigZagLine(picture), vertical_(start.x == end.x ? 1 : 0)
{
    appendPoint(start);
    appendPoint(end);
}

ConcurrentStateSeparator::~ConcurrentStateSeparator()
{
    unlinkRegions();
    forgetAttached();
    // The lines that dragged this one still list it, and a later restoreAttached of theirs would
    // otherwise write to a destroyed object.
    for (ConcurrentStateSeparator *dragger : draggedBy_) dragger->attached_.remove(this);
}

bool ConcurrentStateSeparator::same(float a, float b)
{
    return std::fabs(a - b) < 1;
}

FPoint ConcurrentStateSeparator::pointAlong(float value) const
{
    return vertical_ ? FPoint(across(), value) : FPoint(value, across());
}

bool ConcurrentStateSeparator::passesThrough(const FPoint &point) const
{
    const float acrossPoint = vertical_ ? point.x : point.y;
    return same(acrossPoint, across()) && strictlyInside(along(point), along(start()), along(end()));
}

bool ConcurrentStateSeparator::startsOn(const ConcurrentStateSeparator &other) const
{
    return vertical_ != other.vertical_ && other.passesThrough(start());
}

bool ConcurrentStateSeparator::endsOn(const ConcurrentStateSeparator &other) const
{
    return vertical_ != other.vertical_ && other.passesThrough(end());
}

bool ConcurrentStateSeparator::crossing(const ConcurrentStateSeparator &other, FPoint &point) const
{
    if (vertical_ == other.vertical_) return false;
    const ConcurrentStateSeparator &v = vertical_ ? *this : other;
    const ConcurrentStateSeparator &h = vertical_ ? other : *this;
    const float x = v.across();
    const float y = h.across();
    if (!within(x, h.start().x, h.end().x) || !within(y, v.start().y, v.end().y)) return false;
    // Together with the widened test above, this leaves points at least 1 inside both lines. For a
    // line from 0 to 100, 50 is a crossing and 99.5 is not, so two lines already cut at their
    // common point don't cross again.
    if (same(y, v.start().y) || same(y, v.end().y) || same(x, h.start().x) || same(x, h.end().x)) return false;
    point = FPoint(x, y);
    return true;
}

bool ConcurrentStateSeparator::overlaps(const ConcurrentStateSeparator &other) const
{
    if (vertical_ != other.vertical_ || !same(across(), other.across())) return false;
    const float start = along(this->start()), end = along(this->end());
    const float otherStart = other.along(other.start()), otherEnd = other.along(other.end());
    // If two ranges meet, one of them starts within the other, so testing the starts is enough.
    // Lines from 0 to 50 and from 50 to 100 count as overlapping.
    return within(start, otherStart, otherEnd) || within(otherStart, start, end);
}

void ConcurrentStateSeparator::extendOver(const ConcurrentStateSeparator &other)
{
    // Both limits are taken before either point moves. Extents 10.7 to 50.2 and 49 to 90.9 become
    // 10 to 90, on this line's own across coordinate.
    const float low = std::trunc(std::min(along(start()), other.along(other.start())));
    const float high = std::trunc(std::max(along(end()), other.along(other.end())));
    setStart(pointAlong(low));
    setEnd(pointAlong(high));
    startOnBorder_ = startOnBorder_ || other.startOnBorder_ ? 1 : 0;
    endOnBorder_ = endOnBorder_ || other.endOnBorder_ ? 1 : 0;
}

ConcurrentStateSeparator *ConcurrentStateSeparator::splitAt(EncloseNode *superState, const FPoint &point)
{
    // The piece must be made before setEnd, while end() still gives the old end. It isn't put into
    // the super state's list; the caller has to append it.
    auto *piece = superState->makeSeparator(point, end());
    setEnd(point);
    piece->endOnBorder_ = endOnBorder_;
    endOnBorder_ = 0;
    piece->startOnBorder_ = 0;
    return piece;
}

void ConcurrentStateSeparator::link(StateRegion *region, Side side)
{
    VtList<StateRegion> &regions = side == regionBefore ? regionsBefore_ : regionsAfter_;
    // A region already on this side is left alone, so linking twice neither duplicates the entry
    // nor calls mirror again.
    if (regions.indexOf(region) >= 0) return;
    regions.append(region);
    region->mirror(this, side);
}

void ConcurrentStateSeparator::unlink(StateRegion *region)
{
    // Works on this side's lists alone and does not call the region back.
    regionsBefore_.remove(region);
    regionsAfter_.remove(region);
}

void ConcurrentStateSeparator::unlinkRegions()
{
    for (StateRegion *region : regionsBefore_) region->forget(this);
    for (StateRegion *region : regionsAfter_) region->forget(this);
    regionsBefore_.clear();
    regionsAfter_.clear();
}

bool ConcurrentStateSeparator::adjacency(StateRegion &region, Side &side) const
{
    const FRectangle box = region.boundingBox();
    const float low = vertical_ ? box.x() : box.y();
    const float high = vertical_ ? box.x() + box.width : box.y() + box.height;
    // The middle of the region's side decides, so a region longer than the separator can still
    // border it. A region from x 0 to 40 and y 0 to 30 has its middle at 15 and lies before a
    // vertical line at x 40 that spans 15. On a false result side is not set.
    const float middle = vertical_ ? box.y() + box.height / 2 : box.x() + box.width / 2;
    if (!within(middle, along(start()), along(end()))) return false;
    if (same(low, across())) {
        side = regionAfter;
        return true;
    }
    if (same(high, across())) {
        side = regionBefore;
        return true;
    }
    return false;
}

void ConcurrentStateSeparator::relinkRegions(EncloseNode *superState)
{
    unlinkRegions();
    for (StateRegion *region : superState->regions())
        if (Side side; adjacency(*region, side)) link(region, side);
}

void ConcurrentStateSeparator::saveEnds()
{
    savedStart_ = start();
    savedEnd_ = end();
}

void ConcurrentStateSeparator::forgetAttached()
{
    for (ConcurrentStateSeparator *other : attached_) other->draggedBy_.remove(this);
    attached_.clear();
}

void ConcurrentStateSeparator::dragAttached(EncloseNode *superState, float delta)
{
    // This must run before the separator itself is moved, because startsOn and endsOn look for
    // ends on its present position. Pairs left from an earlier drag go first, so a restore affects
    // just this one.
    forgetAttached();
    for (ConcurrentStateSeparator *other : superState->concurrentSeparators()) {
        if (other == this) continue;
        const bool starts = other->startsOn(*this);
        const bool ends = other->endsOn(*this);
        if (!starts && !ends) continue;
        attached_.append(other);
        other->draggedBy_.append(this);
        other->saveEnds();
        if (starts) other->setStart(movedAcross(other->start(), *this, delta));
        if (ends) other->setEnd(movedAcross(other->end(), *this, delta));
    }
}

void ConcurrentStateSeparator::restoreAttached()
{
    // Puts back the attached lines only; this separator's own position is up to the caller.
    for (ConcurrentStateSeparator *other : attached_) {
        other->setStart(other->savedStart_);
        other->setEnd(other->savedEnd_);
    }
    forgetAttached();
}

}  // namespace pim
