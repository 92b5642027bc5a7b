/*
 * Derives four straight edges and a corner radius from the box, leaving gaps at the corners.
 */
#include "graphics/objects/shapes/gr4segment.h"

#include <algorithm>

namespace pim {

Gr4Segment::Gr4Segment(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrSegmentObj(picture, origin, width, height)
{
    addSegments(4);
    calculate();
}

void Gr4Segment::calculate()
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    // The shorter side sets the radius: a box of 100 by 60 gets 12, so its top edge runs from x +
    // 12 to x + 88.
    float r = radius_ = 0.2f * std::min(w, h);
    *segments_[0] = FLineSegment(FPoint(x + r, y), FPoint(x + w - r, y));
    *segments_[1] = FLineSegment(FPoint(x + w, y + r), FPoint(x + w, y + h - r));
    *segments_[2] = FLineSegment(FPoint(x + r, y + h), FPoint(x + w - r, y + h));
    *segments_[3] = FLineSegment(FPoint(x, y + r), FPoint(x, y + h - r));
}

}  // namespace pim
