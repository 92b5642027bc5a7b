/*
 * Derives a head and four line segments from the box and draws them, the brush filling the head
 * alone. The constructor allocates the segments before its call to calculate, which overwrites
 * them in place on each run, and the destructor frees them.
 */
#include "graphics/objects/shapes/grstickfigure.h"

#include "graphics/geometry/fangle.h"
#include "graphics/devices/grdevice.h"

namespace pim {

GrStickFigure::GrStickFigure(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrCalculateObj(picture, origin, width, height)
{
    for (int i = 0; i < 4; i++) limbs_.append(new FLineSegment());
    calculate();
}

GrStickFigure::~GrStickFigure()
{
    limbs_.deleteAll();
}

void GrStickFigure::calculate()
{
    float x = box.x(), y = box.y(), w = box.width, h = box.height;
    float middle = x + w / 2;
    // A 30 by 100 box at the origin puts the head at x 10 to 20, y 0 to 20.
    head_ = FRectangle(FPoint(x + w / 3, y), w / 3, 0.2f * h);
    *limbs_[0] = FLineSegment(FPoint(middle, y + 0.2f * h), FPoint(middle, y + 0.7f * h));
    *limbs_[1] = FLineSegment(FPoint(x, y + 0.4f * h), FPoint(x + w, y + 0.4f * h));
    *limbs_[2] = FLineSegment(FPoint(middle, y + 0.7f * h), FPoint(x, y + h));
    *limbs_[3] = FLineSegment(FPoint(middle, y + 0.7f * h), FPoint(x + w, y + h));
}

void GrStickFigure::drawShape(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    if (brush) target->fillArc(head_, 0, FAngle::twoPi, *brush);
    if (pen) {
        target->drawArc(head_, 0, FAngle::twoPi, *pen);
        target->drawSegments(limbs_, *pen);
    }
}

}  // namespace pim
