#include "graphics/grfullstickarrow.h"

namespace pim {

GrFullStickArrow::GrFullStickArrow(GrPicture *picture, float width, float length)
    : GrHalfStickArrow(picture, width, length)
{
    points_.append(points_[1]);
    points_.append(new FPoint());
}

// The repeated tip leaves the list first, so the base deletes every point once.
GrFullStickArrow::~GrFullStickArrow()
{
    points_.removeAt(3);
}

void GrFullStickArrow::calculate(const FPoint &tip, const FPoint &from)
{
    GrHalfStickArrow::calculate(tip, from);
    Frame frame(tip, from);
    *points_[4] = frame.across(*points_[2], width() / 2);
}

}  // namespace pim
