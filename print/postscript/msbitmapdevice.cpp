/*
 * Draws through a QPainter into a QImage and reads the result back as set or unset pixels, by
 * comparison with the white background. The painter works on the image, so setSize detaches and
 * destroys it before it replaces the image, then builds image, painter and device context in that
 * order. A size that is zero, negative or not finite leaves a null image and no painter, and every
 * pixel then reads as background.
 */
#include "print/postscript/msbitmapdevice.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

const QRgb background = qRgb(255, 255, 255);

int pixelsOf(float size)
{
    // The cap of 2^30 keeps the conversion to int in range; NaN fails the first comparison and
    // gives 0.
    return size > 0.0f && std::isfinite(size) ? int(std::min(size, float(1 << 30))) : 0;
}

}  // namespace

MsBitMapDevice::~MsBitMapDevice()
{
    setDC(nullptr);
}

void MsBitMapDevice::setSize(float width, float height)
{
    GrWDevice::setSize(width, height);
    setDC(nullptr);
    painter_.reset();
    int columns = pixelsOf(width);
    int rows = pixelsOf(height);
    float scale = 1.0f;
    if (double(columns) * rows > double(maxPixels)) {
        // The root spreads the reduction over both sides: 8192 by 8192 is four times maxPixels, so
        // the scale is 0.5 and the bitmap 4096 by 4096.
        scale = float(std::sqrt(double(maxPixels) / (double(columns) * rows)));
        columns = std::max(1, int(columns * scale));
        rows = std::max(1, int(rows * scale));
    }
    setScale(scale);
    // The rounded size, as the preview announces it; one more than the bitmap when the size has
    // a fraction of one half or more.
    pixelWidth_ = scale == 1.0f ? roundToPixel(width > 0 ? width : 0) : columns;
    pixelHeight_ = scale == 1.0f ? roundToPixel(height > 0 ? height : 0) : rows;
    image_ = QImage(std::max(columns, 1), std::max(rows, 1), QImage::Format_RGB32);
    image_.fill(background);
    if (columns == 0 || rows == 0) {
        image_ = QImage();
        return;
    }
    painter_ = std::make_unique<QPainter>(&image_);
    setDC(painter_.get());
    initDC();
}

bool MsBitMapDevice::isPixelSet(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return false;
    return (image_.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
}

void MsBitMapDevice::readRow(int y, int width, unsigned char *set) const
{
    std::fill(set, set + std::max(width, 0), 0);
    if (y < 0 || y >= image_.height()) return;
    // The bitmap is RGB32: one QRgb a pixel.
    const auto *pixels = reinterpret_cast<const QRgb *>(image_.constScanLine(y));
    const int inside = std::min(width, image_.width());
    for (int x = 0; x < inside; ++x) set[x] = (pixels[x] & 0xFFFFFF) != (background & 0xFFFFFF) ? 1 : 0;
}

}  // namespace pim
