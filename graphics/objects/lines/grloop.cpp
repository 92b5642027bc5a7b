/*
 * Draws a line as one Bezier curve around the chord from its first to its last point. The curve
 * points are derived in updateAttachments, and the extent and drawing rely on them, so they stay
 * empty until it has run with points present.
 */
#include "graphics/objects/lines/grloop.h"

#include "graphics/geometry/fline.h"
#include "graphics/devices/grdevice.h"
#include "graphics/geometry/pointview.h"

namespace pim {

FRectangle GrLoop::boundingBox()
{
    if (curvePoints_.count() != 4) return FRectangle();
    FRectangle box(*curvePoints_[0], *curvePoints_[1]);
    box.include(*curvePoints_[2]);
    box.include(*curvePoints_[3]);
    return box;
}

void GrLoop::updateAttachments()
{
    GrLabeledLine::updateAttachments();
    curvePoints_.clear();
    if (pointCount() == 0) return;
    const FPoint &p = *point(0);
    const FPoint &q = *point(pointCount() - 1);
    // 11 units along the quarter-turned chord direction.
    FPoint out = FLine(p, q).perpendicularThrough(p).pointAlong(p, bulge) - p;
    // For a chord from (0, 0) to (20, 0) the corners lie 11 above and below each end. The curve
    // starts and finishes beside the first point, and the two corners at the last point pull it
    // outwards.
    curveCorners_ = {p - out, q - out, q + out, p + out};
    viewPoints(curvePoints_, curveCorners_, false);
}

void GrLoop::drawShape(const Pen *pen)
{
    if (pen && device() && curvePoints_.count() == 4) device()->drawBezier(curvePoints_, *pen);
}

int GrLoop::segmentAt(const FPoint &position)
{
    if (pointCount() == 0) return -1;
    FLineSegment chord(*point(0), *point(pointCount() - 1));
    // The whole loop counts as segment 0, whatever the number of points.
    return chord.distance(position) <= bulge ? 0 : -1;
}

}  // namespace pim
