/*
 * Completes the half arrow by listing its tip again and then a second barb, mirrored across the
 * line from the first.
 */
#include "graphics/objects/lines/grfullstickarrow.h"

namespace pim {

GrFullStickArrow::GrFullStickArrow(GrPicture *picture, float width, float length)
    : GrHalfStickArrow(picture, width, length)
{
    points_.append(&stroke_[1]);
    points_.append(&otherBarb_);
}

void GrFullStickArrow::calculate(const FPoint &tip, const FPoint &from)
{
    // The base goes first: the other barb is measured from the back point it sets.
    GrHalfStickArrow::calculate(tip, from);
    Frame frame(tip, from);
    otherBarb_ = frame.across(stroke_[2], width() / 2);
}

}  // namespace pim
