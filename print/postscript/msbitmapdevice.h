#pragma once

// A window device that draws into a memory bitmap with a white background, one pixel per world
// unit at zoom 1: the picture an Encapsulated PostScript preview is made from. Every setSize
// starts a new, empty bitmap. A picture too large for a bitmap of maxPixels is drawn smaller
// (the device's scale below 1), so a far-away object cannot demand gigabytes.

#include "graphics/devices/grwdevice.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace pim {

class MsBitMapDevice : public GrWDevice {
public:
    static constexpr long maxPixels = 4096L * 4096L;

    MsBitMapDevice() = default;
    ~MsBitMapDevice() override;

    void setSize(float width, float height) override;
    // Whether the pixel differs from the background; pixels outside the bitmap are background.
    bool isPixelSet(int x, int y) const;
    // The same for row y's first width pixels at once: set[x] nonzero where set.
    void readRow(int y, int width, unsigned char *set) const;

    // The bitmap's size in pixels: the device size, rounded, unless the bitmap had to be smaller.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const QImage &image() const { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace pim
