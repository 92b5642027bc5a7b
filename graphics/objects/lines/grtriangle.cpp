/*
 * Computes the head's corners: 8 wide and 10 long, arriving at (50, 0) from (0, 0), it has base
 * corners at x = 40, 4 to either side.
 */
#include "graphics/objects/lines/grtriangle.h"

namespace pim {

void GrTriangle::calculate(const FPoint &tip, const FPoint &from)
{
    Frame frame(tip, from);
    FPoint base = frame.back(length());
    setCorners({tip, frame.across(base, width() / 2), frame.across(base, -width() / 2)});
}

}  // namespace pim
