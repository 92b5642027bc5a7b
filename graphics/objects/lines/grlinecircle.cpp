/*
 * Places, hit-tests and paints a circle from one stored box, which calculate sets and the other
 * methods read.
 */
#include "graphics/objects/lines/grlinecircle.h"

#include "graphics/devices/grdevice.h"

namespace pim {

bool GrLineCircle::contains(const FPoint &point)
{
    float r = length() / 2;
    return point.squaredDistance(FPoint(box.x() + r, box.y() + r)) <= r * r;
}

void GrLineCircle::calculate(const FPoint &tip, const FPoint &from)
{
    float r = length() / 2;
    // Half a length back from the tip makes the circle touch it: length 10 puts the centre 5
    // behind.
    FPoint centre = Frame(tip, from).back(r);
    box = FRectangle(FPoint(centre.x - r, centre.y - r), length(), length());
}

void GrLineCircle::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintEllipse(box, pen, brush);
}

}  // namespace pim
