/*
 * Draws a shape as its filled box with line segments on top, and creates those segments for
 * subclasses.
 */
#include "graphics/objects/grsegmentobj.h"

#include "graphics/devices/grdevice.h"

namespace pim {

void GrSegmentObj::drawShape(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    if (brush) target->fillRectangle(box, *brush);
    if (pen) target->drawSegments(segments_, *pen);
}

void GrSegmentObj::addSegments(int count)
{
    // Adds to the segments already there; the destructor deletes them.
    for (int i = 0; i < count; i++) segments_.append(new FLineSegment());
}

}  // namespace pim
