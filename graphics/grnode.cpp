/*
 * Draws a node through drawShape() and erases it by drawing the same shape again in the background
 * colour.
 */
#include "graphics/grnode.h"

#include "graphics/grpicture.h"

#include <optional>

namespace pim {

int GrNode::draw()
{
    if (!shown || !device())
        return 0;
    drawShape(pen_, brush_);
    return 1;
}

void GrNode::erase()
{
    if (!shown || !device())
        return;
    const Color &background = picture()->background();
    // A missing pen or brush stays empty and is passed on as null, so erasing covers just the
    // parts that drawing painted.
    std::optional<Pen> erasePen;
    std::optional<Brush> eraseBrush;
    if (pen_)
        erasePen.emplace(pen_->style, pen_->width, background);
    if (brush_)
        eraseBrush.emplace(brush_->style, background);
    drawShape(erasePen ? &*erasePen : nullptr, eraseBrush ? &*eraseBrush : nullptr);
    invalidate();
}

void GrNode::setSize(float width, float height) { setBox(FRectangle(box.origin, width, height)); }

} // namespace pim
