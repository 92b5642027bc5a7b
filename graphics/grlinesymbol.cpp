#include "graphics/grlinesymbol.h"

#include "graphics/grpicture.h"

#include <optional>

namespace pim {

int GrLineSymbol::draw()
{
    if (!shown || !device())
        return 0;
    drawShape(pen_, brush_);
    return 1;
}

void GrLineSymbol::erase()
{
    if (!shown || !device())
        return;
    const Color &background = picture()->background();
    std::optional<Pen> erasePen;
    std::optional<Brush> eraseBrush;
    if (pen_)
        erasePen.emplace(pen_->style, pen_->width, background);
    if (brush_)
        eraseBrush.emplace(brush_->style, background);
    drawShape(erasePen ? &*erasePen : nullptr, eraseBrush ? &*eraseBrush : nullptr);
    invalidate();
}

FPoint GrLineSymbol::definedFrom(const FPoint &tip, const FPoint &from)
{
    return from == tip ? tip + FPoint(32, 32) : from;
}

void GrLineSymbol::place(const FPoint &tip, const FPoint &from)
{
    FPoint defined = definedFrom(tip, from);
    erase();
    calculate(tip, defined);
    invalidate();
}

} // namespace pim
