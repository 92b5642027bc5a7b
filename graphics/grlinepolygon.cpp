#include "graphics/grlinepolygon.h"

#include "graphics/grdevice.h"

namespace pim {

GrLinePolygon::GrLinePolygon(GrPicture *picture, float width, float length, int corners)
    : GrLineSymbol(picture, width, length)
{
    for (int i = 0; i < corners; i++) points_.append(new FPoint());
    points_.append(points_.first());
}

GrLinePolygon::~GrLinePolygon()
{
    points_.removeLast();
    points_.deleteAll();
}

void GrLinePolygon::drawShape(const Pen *pen, const Brush *brush)
{
    if (GrDevice *target = device()) target->paintPolygon(points_, pen, brush);
}

FRectangle GrLinePolygon::boundingBox()
{
    FRectangle box(*points_.first(), 0, 0);
    for (int i = 1; i < points_.count() - 1; i++) box.include(*points_[i]);
    return box;
}

void GrLinePolygon::setCorners(std::initializer_list<FPoint> corners)
{
    int i = 0;
    for (const FPoint &corner : corners) *points_[i++] = corner;
}

}  // namespace pim
