#include "graphics/objects/shapes/grrecthorline.h"

#include "graphics/devices/grdevice.h"

namespace pim {

void GrRectHorLine::drawShape(const Pen *pen, const Brush *brush)
{
    GrRectangle::drawShape(pen, brush);
    GrDevice *target = device();
    if (!pen || !target) return;
    // One pixel short of the right border, which the outline already covers.
    float y = box.y() + lineOffset_;
    target->drawLine(FPoint(box.x(), y), FPoint(box.x() + box.width - 1 / target->zoom(), y), *pen);
}

}  // namespace pim
