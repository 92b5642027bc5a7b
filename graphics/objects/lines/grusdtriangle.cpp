/*
 * Computes the reversed head: 8 wide and 10 long, arriving at (50, 0) from (0, 0), it has its apex
 * at (40, 0).
 */
#include "graphics/objects/lines/grusdtriangle.h"

namespace pim {

void GrUsdTriangle::calculate(const FPoint &tip, const FPoint &from)
{
    Frame frame(tip, from);
    setCorners({frame.back(length()), frame.across(tip, width() / 2), frame.across(tip, -width() / 2)});
}

}  // namespace pim
