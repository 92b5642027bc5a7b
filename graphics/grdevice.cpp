/*
 * Holds the sizes, origin, zoom and suspension count of an output device, with overhangs of zero
 * as defaults.
 */
#include "graphics/grdevice.h"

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

void GrDevice::setOriginX(float x) { originX_ = x; }

void GrDevice::setOriginY(float y) { originY_ = y; }

void GrDevice::setZoom(float zoom) { zoom_ = zoom; }

// A count, not a flag, so suspensions nest and each needs its own resumeDrawing().
void GrDevice::suspendDrawing() { suspendCount_++; }

void GrDevice::resumeDrawing() { suspendCount_--; }

float GrDevice::leftOverhang(const SubString &, const FontSpec &) { return 0.0f; }

float GrDevice::rightOverhang(const SubString &, const FontSpec &) { return 0.0f; }

// Halves go upwards: 2.5 gives 3, while -2.5 becomes -2.9999 and truncates to -2.
int GrDevice::roundToPixel(double value) { return int(value >= 0 ? value + 0.5 : value - 0.4999); }

} // namespace pim
