/*
 * Draws the two diagonals of a box as segments that are rewritten in place whenever the shape is
 * recalculated.
 */
#include "graphics/objects/shapes/grcross.h"

#include "graphics/devices/grdevice.h"

namespace pim {

GrCross::GrCross(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrCalculateObj(picture, origin, width, height)
{
    // The list holds pointers, so both segments must exist before calculate assigns through them.
    segments_.append(new FLineSegment());
    segments_.append(new FLineSegment());
    calculate();
}

GrCross::~GrCross()
{
    // The segments were allocated in the constructor and are released here.
    segments_.deleteAll();
}

void GrCross::calculate()
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    *segments_[0] = FLineSegment(FPoint(x, y), FPoint(x + w, y + h));
    *segments_[1] = FLineSegment(FPoint(x, y + h), FPoint(x + w, y));
}

void GrCross::drawShape(const Pen *pen, const Brush *)
{
    if (pen && device()) device()->drawSegments(segments_, *pen);
}

}  // namespace pim
