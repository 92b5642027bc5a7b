/*
 * Fills the box before outlining it, so the pen's line stays on top; either tool may be null.
 */
#include "graphics/objects/shapes/grrectangle.h"

#include "graphics/devices/grdevice.h"

namespace pim {

void GrRectangle::drawShape(const Pen *pen, const Brush *brush)
{
    GrDevice *target = device();
    if (!target) return;
    if (brush) target->fillRectangle(box, *brush);
    if (pen) target->drawRectangle(box, *pen);
}

}  // namespace pim
