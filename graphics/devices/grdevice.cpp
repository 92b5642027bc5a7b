/*
 * Holds the drawing state that devices share and composes whole figures from the virtual drawing
 * calls. The setters only store their values; the coordinate mapping reads zoom and origin at each
 * conversion, so a change affects later calls and nothing already drawn.
 */
#include "graphics/devices/grdevice.h"

#include "graphics/geometry/fangle.h"

#include <algorithm>
#include <cmath>

namespace pim {

void GrDevice::setDrawingSize(float width, float height)
{
    drawingWidth_ = width;
    drawingHeight_ = height;
}

void GrDevice::setSize(float width, float height)
{
    width_ = width;
    height_ = height;
}

void GrDevice::setOriginX(float x)
{
    originX_ = x;
}

void GrDevice::setOriginY(float y)
{
    originY_ = y;
}

void GrDevice::setZoom(float zoom)
{
    zoom_ = zoom;
}

void GrDevice::suspendDrawing()
{
    suspendCount_++;
}

// A resume without its suspend must not leave the device suspended for good.
void GrDevice::resumeDrawing()
{
    suspendCount_ = std::max(suspendCount_ - 1, 0);
}

void GrDevice::paintPolygon(const VtList<FPoint> &points, const Pen *pen, const Brush *brush)
{
    if (brush) fillPolygon(points, *brush);
    // The outline runs through the points as given, so they must end at the first one to close it.
    if (pen) drawLines(points, *pen);
}

void GrDevice::paintEllipse(const FRectangle &box, const Pen *pen, const Brush *brush)
{
    if (brush) fillArc(box, 0, FAngle::twoPi, *brush);
    if (pen) drawArc(box, 0, FAngle::twoPi, *pen);
}

float GrDevice::leftOverhang(const SubString &, const FontSpec &)
{
    return 0.0f;
}

float GrDevice::rightOverhang(const SubString &, const FontSpec &)
{
    return 0.0f;
}

int GrDevice::roundToPixel(double value)
{
    // Tested first because clamping lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(value)) return noPixel;
    const double clamped = std::clamp(value, double(-pixelLimit), double(pixelLimit));
    // 2.5 becomes 3.0 and gives 3; -2.5 becomes -2.9999 and gives -2; -2.6 gives -3.
    return int(clamped >= 0 ? clamped + 0.5 : clamped - 0.4999);
}

}  // namespace pim
