#include "graphics/objects/shapes/grarc.h"

#include "graphics/geometry/fline.h"
#include "graphics/devices/grdevice.h"

#include <cmath>

namespace pim {

bool GrArc::isCircle() const
{
    return std::fabs(box.width - box.height) / 2 < geometryTolerance;
}

bool GrArc::contains(const FPoint &point)
{
    FPoint c = box.center();
    float a = box.width / 2;
    // A flat or empty ellipse has no inside.
    if (!(box.width > 0) || !(box.height > 0)) return false;
    if (isCircle()) return point.squaredDistance(c) <= a * a;
    float dx = point.x - c.x;
    float dy = (point.y - c.y) * (box.width / box.height);
    return dx * dx + dy * dy <= a * a;
}

FPoint GrArc::attachPoint(const FLineSegment &segment)
{
    if (contains(segment.end)) return segment.start;
    float a = box.width / 2;
    // A flat or empty ellipse has no outline to meet: the line ends at its centre.
    if (!(box.width > 0) || !(box.height > 0)) return box.center();
    if (isCircle()) return segment.pointAlong(segment.start, a);
    // The ellipse stretched into a circle of radius a, and the point found there squeezed back.
    FPoint c = box.center();
    float stretch = box.width / box.height;
    FLine direction(segment.start, segment.end.x - c.x, (segment.end.y - c.y) * stretch);
    FPoint q = direction.pointAlong(segment.start, a);
    return FPoint(q.x, c.y + (q.y - c.y) / stretch);
}

void GrArc::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintEllipse(box, pen, brush);
}

}  // namespace pim
