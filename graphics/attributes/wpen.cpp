/*
 * Builds the QPen for a Pen once, in the constructor, from its colour, scaled width and style.
 */
#include "graphics/attributes/wpen.h"

#include "graphics/attributes/qtcolor.h"

#include <algorithm>

namespace pim {

namespace {

int pixelWidth(const Pen &pen, float scale, int minimumWidth)
{
    // The cast drops the fraction: width 3 at scale 0.5 gives 1, width 1 gives 0.
    int width = pen.width != 0 ? int(scale * pen.width) : int(scale);
    return std::max(width, minimumWidth);
}

}  // namespace

WPen::WPen(const Pen &pen, float scale, int minimumWidth)
    : qtPen(QBrush(toQColor(pen.color)), pixelWidth(pen, scale, minimumWidth),
            pen.isSolid() ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap, Qt::RoundJoin)
{}

}  // namespace pim
