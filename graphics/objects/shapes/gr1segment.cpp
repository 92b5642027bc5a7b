/*
 * Attaches a line at its own start if that is in range of the shape's segment, else at the
 * crossing, falling back to the start when there is none.
 */
#include "graphics/objects/shapes/gr1segment.h"

namespace pim {

FPoint Gr1Segment::attachPoint(const FLineSegment &segment)
{
    const FLineSegment &own = *segments_.first();
    if (own.inRange(segment.start)) return segment.start;
    FPoint crossing = own.crossing(segment);
    return crossing != FPoint::invalidPoint ? crossing : segment.start;
}

}  // namespace pim
