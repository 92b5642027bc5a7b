/*
 * Paints a node with its own pen and brush, or in the background colour to erase it, and does
 * nothing while it is hidden or has no device.
 */
#include "graphics/objects/grnode.h"

#include "graphics/attributes/backgroundpaint.h"
#include "graphics/objects/grpicture.h"

namespace pim {

int GrNode::draw()
{
    if (!shown || !device()) return 0;
    drawShape(pen_, brush_);
    return 1;
}

void GrNode::erase()
{
    if (!shown || !device()) return;
    BackgroundPaint paint(pen_, brush_, picture()->background());
    drawShape(paint.pen(), paint.brush());
    invalidate();
}

void GrNode::setSize(float width, float height)
{
    setBox(FRectangle(box.origin, width, height));
}

}  // namespace pim
