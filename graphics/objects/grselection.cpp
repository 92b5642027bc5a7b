/*
 * Paints, erases and hit-tests a set of small squares that it owns. makeHandles and centreHandle
 * let a subclass's update place them, and refresh wraps that update: the old squares must be
 * painted over before their positions are lost.
 */
#include "graphics/objects/grselection.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grpicture.h"

namespace pim {

GrSelection::~GrSelection()
{
    handles_.deleteAll();
}

int GrSelection::draw()
{
    if (!shown || !device() || !brush_) return 0;
    device()->fillRectangles(handles_, *brush_);
    return 1;
}

void GrSelection::erase()
{
    if (!shown || !device()) return;
    device()->fillRectangles(handles_, Brush(0, picture()->background()));
    invalidate();
}

bool GrSelection::contains(const FPoint &point)
{
    for (const FRectangle *handle : handles_)
        if (handle->contains(point)) return true;
    return false;
}

FRectangle GrSelection::boundingBox()
{
    if (handles_.isEmpty()) return FRectangle();
    FRectangle box = *handles_.first();
    for (const FRectangle *handle : handles_) box.unite(*handle);
    return box;
}

void GrSelection::refresh()
{
    erase();
    update();
    invalidate();
}

void GrSelection::makeHandles(int count)
{
    handles_.deleteAll();
    for (int i = 0; i < count; i++) handles_.append(new FRectangle(FPoint(), handleSize, handleSize));
}

void GrSelection::centreHandle(int index, const FPoint &centre)
{
    // The origin is a corner, so half a side comes off: centre (10, 10) gives the 5-wide square
    // the origin (7.5, 7.5).
    placeHandle(index, FPoint(centre.x - handleSize / 2, centre.y - handleSize / 2));
}

}  // namespace pim
