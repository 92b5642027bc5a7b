/*
 * Draws two equal rectangles, the rear one shifted right and up by the offset, and treats them as
 * one shape. The stored box is the front rectangle alone; the rear one and the bounding box are
 * derived from it, and setBox works back from the whole to the front. Attaching a line looks for
 * the point where it leaves both rectangles.
 */
#include "graphics/objects/shapes/groverlrectangle.h"

#include "graphics/devices/grdevice.h"
#include "graphics/geometry/pointview.h"

namespace pim {

GrOverlRectangle::GrOverlRectangle(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrCalculateObj(picture, origin, width, height)
{
    viewPoints(points_, rearBorder_, false);
    calculate();
}

void GrOverlRectangle::calculate()
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height, d = offset;
    // Only the part of the rear border that shows, from the front's top edge round to its right
    // edge. If the offset were 10, a box at (0, 20) of 100 by 60 would give (10, 20), (10, 10),
    // (110, 10), (110, 70), (100, 70).
    rearBorder_ = {FPoint(x + d, y), FPoint(x + d, y - d), FPoint(x + w + d, y - d), FPoint(x + w + d, y + h - d),
                   FPoint(x + w, y + h - d)};
}

FRectangle GrOverlRectangle::rearRectangle() const
{
    return FRectangle(FPoint(box.x() + offset, box.y() - offset), box.width, box.height);
}

bool GrOverlRectangle::contains(const FPoint &point)
{
    return box.contains(point) || rearRectangle().contains(point);
}

FRectangle GrOverlRectangle::boundingBox()
{
    return FRectangle(FPoint(box.x(), box.y() - offset), FPoint(box.x() + box.width + offset, box.y() + box.height));
}

int GrOverlRectangle::setBox(const FRectangle &rectangle)
{
    // The inverse of boundingBox: with an offset of 10, a rectangle at (0, 0) of 110 by 70 would
    // leave a front box at (0, 10) of 100 by 60.
    return replaceBox(
        FRectangle(FPoint(rectangle.x(), rectangle.y() + offset), rectangle.width - offset, rectangle.height - offset));
}

FPoint GrOverlRectangle::attachPoint(const FLineSegment &segment)
{
    FRectangle rear = rearRectangle();
    bool inFront = box.contains(segment.start);
    bool inRear = rear.contains(segment.start);
    if (!inFront && !inRear) return box.center();
    // Leaving one rectangle may land inside the other: the line then continues through it.
    auto through = [&segment](const FRectangle &first, const FRectangle &second) {
        FPoint q = first.crossingPoint(segment);
        // The second crossing is searched from q onwards, not from the segment's start, which lies
        // outside the second rectangle.
        return second.contains(q) ? second.crossingPoint(FLineSegment(q, segment.end)) : q;
    };
    if (inFront && !inRear) return through(box, rear);
    if (inRear && !inFront) return through(rear, box);
    // The start lies in both rectangles, so the line leaves one before the other; the crossing
    // nearer to its end is the outer one.
    FPoint front = box.crossingPoint(segment);
    FPoint back = rear.crossingPoint(segment);
    return front.squaredDistance(segment.end) < back.squaredDistance(segment.end) ? front : back;
}

void GrOverlRectangle::drawShape(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    // Both fillings come before the strokes, because the rear one overlaps the front's top-right
    // part and would paint over its border.
    if (brush) {
        target->fillRectangle(box, *brush);
        target->fillRectangle(rearRectangle(), *brush);
    }
    if (pen) {
        target->drawRectangle(box, *pen);
        target->drawLines(points_, *pen);
    }
}

}  // namespace pim
