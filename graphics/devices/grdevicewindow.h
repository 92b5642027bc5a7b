#pragma once

#include <QRect>

namespace pim {

// The window a window device scrolls and invalidates: the drawing area of the GUI toolkit
// implements it over its widget, so that the graphics layer needs no widgets of its own.
class GrDeviceWindow {
public:
    virtual ~GrDeviceWindow() = default;

    // Moves the window's contents by dx, dy pixels; the uncovered part is repainted later.
    virtual void scrollContents(int dx, int dy) = 0;
    // Marks an area of the window for repainting, background included.
    virtual void invalidateArea(const QRect &area) = 0;
    // Repaints the areas marked so far at once.
    virtual void updateNow() = 0;
};

}  // namespace pim
