/*
 * Draws, erases and places a symbol at a line's end, leaving the outline itself to calculate() and
 * drawShape().
 */
#include "graphics/grlinesymbol.h"

#include "graphics/backgroundpaint.h"
#include "graphics/grpicture.h"

namespace pim {

int GrLineSymbol::draw()
{
    if (!shown || !device()) return 0;
    drawShape(pen_, brush_);
    return 1;
}

void GrLineSymbol::erase()
{
    if (!shown || !device()) return;
    BackgroundPaint paint(pen_, brush_, picture()->background());
    drawShape(paint.pen(), paint.brush());
    invalidate();
}

FPoint GrLineSymbol::definedFrom(const FPoint &tip, const FPoint &from)
{
    // Coinciding points give no direction, so (10, 10) is approached from (42, 42).
    return from == tip ? tip + FPoint(32, 32) : from;
}

void GrLineSymbol::place(const FPoint &tip, const FPoint &from)
{
    FPoint defined = definedFrom(tip, from);
    // Erasing redraws the old outline, so it must precede calculate().
    erase();
    calculate(tip, defined);
    invalidate();
}

}  // namespace pim
