#pragma once

#include "graphics/attributes/pen.h"

#include <QPen>

namespace pim {

// The window-system pen a window device draws a Pen with, at a scale of device pixels per world
// unit. A zero width means one pixel per scale unit, so thin lines thicken with the zoom like all
// others; no pen is thinner than the minimum width.
class WPen {
public:
    WPen(const Pen &pen, float scale, int minimumWidth);

    int width() const { return qtPen.width(); }
    const QPen &pen() const { return qtPen; }

private:
    QPen qtPen;
};

}  // namespace pim
