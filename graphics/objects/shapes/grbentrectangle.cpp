/*
 * Draws and hit-tests a rectangle whose top-right corner is cut off and shown folded in. One list
 * of point addresses serves the outline, the fold and the attach search, with the fold's size
 * fixing where the cut runs. The points must be recalculated when the box changes, except the
 * box's origin, which the list refers to directly.
 */
#include "graphics/objects/shapes/grbentrectangle.h"

#include "graphics/devices/grdevice.h"

namespace pim {

GrBentRectangle::GrBentRectangle(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrCalculateObj(picture, origin, width, height)
{
    // P0 and P1 are listed twice by address, so calculate writes each once and both entries
    // follow.
    for (FPoint *point : {&corners_[0], &corners_[1], &corners_[2], &corners_[3], &box.origin, &corners_[0],
                          &corners_[4], &corners_[1]})
        points_.append(point);
    calculate();
}

void GrBentRectangle::calculate()
{
    // For a box at (0, 0) of 100 by 60 with the fold of 20 by 20, P0 is (80, 0), P1 is (100, 20)
    // and P6 is (80, 20).
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    *points_[P0] = FPoint(x + w - foldWidth_, y);
    *points_[P1] = FPoint(x + w, y + foldHeight_);
    *points_[P2] = FPoint(x + w, y + h);
    *points_[P3] = FPoint(x, y + h);
    *points_[P6] = FPoint(x + w - foldWidth_, y + foldHeight_);
}

bool GrBentRectangle::contains(const FPoint &point)
{
    if (!box.contains(point)) return false;
    const FPoint &p0 = *points_[P0];
    if (point.x < p0.x || point.y >= points_[P1]->y) return true;
    // In the corner square: on or below the fold's diagonal.
    return (point.x - p0.x) * foldHeight_ <= (point.y - box.y()) * foldWidth_;
}

FPoint GrBentRectangle::attachPoint(const FLineSegment &segment)
{
    FPoint start = segment.start;
    FLineSegment cut(*points_[P0], *points_[P1]);
    // A start outside the sheet is first brought onto the cut, where the two lines meet or, if
    // they do not, at the point of the cut nearest to the start.
    if (!contains(start)) {
        FPoint meeting = cut.line().intersection(segment.line());
        start = cut.nearestPoint(meeting != FPoint::invalidPoint ? meeting : start);
    }
    FLineSegment path(start, segment.end);
    const int corners[] = {P0, P1, P2, P3, Origin, P0};
    for (int i = 0; i < 5; i++) {
        FPoint crossing = FLineSegment(*points_[corners[i]], *points_[corners[i + 1]]).crossing(path);
        // A crossing equal to the start is passed over, so that a start on the border does not end
        // the search before the other edges are tried.
        if (crossing != FPoint::invalidPoint && crossing != start) return crossing;
    }
    // No other crossing was found: a start on the sheet is kept, anything else gets the centre.
    return contains(start) ? start : box.center();
}

void GrBentRectangle::drawShape(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    if (brush) {
        // The sheet without the folded-off triangle.
        VtList<FPoint> outline(6);
        for (int i = P0; i <= P0Again; i++) outline.append(points_[i]);
        target->fillPolygon(outline, *brush);
    }
    // All eight points go in one stroke, which runs round the border back to P0 and on through P6
    // to P1.
    if (pen) target->drawLines(points_, *pen);
}

}  // namespace pim
