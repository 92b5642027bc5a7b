/*
 * Sets the corners in outline order, tip, side, back, side, with both side corners half a width
 * off the middle of the axis.
 */
#include "graphics/objects/lines/grlinediamond.h"

namespace pim {

void GrLineDiamond::calculate(const FPoint &tip, const FPoint &from)
{
    Frame frame(tip, from);
    FPoint back = frame.back(length());
    FPoint middle((tip.x + back.x) / 2, (tip.y + back.y) / 2);
    setCorners({tip, frame.across(middle, -width() / 2), back, frame.across(middle, width() / 2)});
}

}  // namespace pim
