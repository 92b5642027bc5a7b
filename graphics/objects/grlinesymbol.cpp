/*
 * Places and paints the symbol at a line's end. Moving it goes through place, which skips a move
 * that leaves the figure unchanged, and otherwise erases, recalculates and records damage. Drawing
 * and erasing share drawShape and differ only in the pen and brush passed.
 */
#include "graphics/objects/grlinesymbol.h"

#include "graphics/attributes/backgroundpaint.h"
#include "graphics/objects/grpicture.h"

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
    return from == tip ? tip + FPoint(32, 32) : from;
}

namespace {

// On the same side of the tip, on a line exactly along one axis and clearly off the other.
bool sameAxisSide(const FPoint &tip, const FPoint &a, const FPoint &b)
{
    const float ax = tip.x - a.x, ay = tip.y - a.y, bx = tip.x - b.x, by = tip.y - b.y;
    // With the tip at (100, 50), from-points (0, 50) and (40, 50) give ax 100 and bx 60: same
    // side. (140, 50) gives -40: other side.
    if (ay == 0 && by == 0) return !nearlyZero(ax) && !nearlyZero(bx) && (ax < 0) == (bx < 0);
    if (ax == 0 && bx == 0) return !nearlyZero(ay) && !nearlyZero(by) && (ay < 0) == (by < 0);
    return false;
}

}  // namespace

bool GrLineSymbol::sameFigure(const FPoint &tip, const FPoint &from) const
{
    return placed_ && tip == placedTip_ && (from == placedFrom_ || sameAxisSide(tip, from, placedFrom_));
}

void GrLineSymbol::place(const FPoint &tip, const FPoint &from)
{
    FPoint defined = definedFrom(tip, from);
    if (sameFigure(tip, defined)) return;
    // Must come before calculate, as drawShape can paint over the old figure only while its points
    // are still held.
    erase();
    calculate(tip, defined);
    placed_ = true;
    placedTip_ = tip;
    placedFrom_ = defined;
    invalidate();
}

}  // namespace pim
