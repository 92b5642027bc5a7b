/*
 * Puts a qualifier box between an anchor and the first point of an association line. The anchor is
 * the position callers set through the first point; the box, the text and the real first point are
 * all derived from it in placeQualifier. Moving, inserting or removing the first point and
 * changing the side or the text all lead there. Base class calls do the actual point changes, so
 * that derived positions are not taken for new anchors.
 */
#include "graphics/objects/lines/grqualassoc.h"

#include "graphics/objects/grtext.h"

#include <algorithm>
#include <cmath>

namespace pim {

// The order of the tests decides the corners: for a box at (0, 0) of 36 by 24, the point (0, 0)
// gives Left and (36, 0) gives Above.
int GrQualAssoc::sideOf(const FRectangle &box, const FPoint &point)
{
    const auto near = [](float a, float b) { return std::fabs(a - b) <= 0.0001f; };
    if (near(point.x, box.origin.x)) return Left;
    if (near(point.y, box.origin.y)) return Above;
    if (near(point.x, box.origin.x + box.width)) return Right;
    if (near(point.y, box.origin.y + box.height)) return Below;
    return -1;
}

GrQualAssoc::GrQualAssoc(GrPicture *picture)
    : GrCadAssoc(picture), box_(picture, FPoint(0, 0), minimumWidth, minimumHeight)
{}

int GrQualAssoc::draw()
{
    if (!shown) return 0;
    int drawn = GrCadAssoc::draw();
    box_.setPen(pen());
    box_.draw();
    if (qualifier_) qualifier_->draw();
    return drawn;
}

void GrQualAssoc::layout()
{
    GrCadAssoc::layout();
    // The text is laid out before placing, because the box size comes from its bounding box.
    if (qualifier_) qualifier_->layout();
    placeQualifier();
}

void GrQualAssoc::show()
{
    GrCadAssoc::show();
    box_.setPen(pen());
    box_.show();
    if (qualifier_) qualifier_->show();
}

void GrQualAssoc::hide()
{
    GrCadAssoc::hide();
    box_.hide();
    if (qualifier_) qualifier_->hide();
}

void GrQualAssoc::setQualifier(GrText *text)
{
    qualifier_ = text;
    // The side is applied again, so that the new text gets its alignment and the box its place.
    int current = side_;
    // setSide returns early for an unchanged side, so side_ first gets a different value: Right
    // becomes Above, and setSide(Right) then goes through.
    side_ = current == Above ? Left : Above;
    setSide(current);
}

void GrQualAssoc::setSide(int side)
{
    if (side == side_) return;
    side_ = side;
    // Without a text the side is only remembered; setQualifier applies it later.
    if (!qualifier_) return;
    switch (side) {
        case Above: qualifier_->setAlignment(AlignCentre, AlignEnd); break;
        case Below: qualifier_->setAlignment(AlignCentre, AlignStart); break;
        case Right: qualifier_->setAlignment(AlignStart, AlignCentre); break;
        default: qualifier_->setAlignment(AlignEnd, AlignCentre); break;
    }
    placeQualifier();
}

void GrQualAssoc::placeQualifier()
{
    if (!qualifier_ || pointCount() < 2) return;
    FRectangle textBox = qualifier_->boundingBox();
    // For an anchor at (100, 50), side Right and a text of 40 by 14, w is 46 and h is raised from
    // 20 to 24. The box origin is then (100, 38), the line starts at (146, 50) and the text is
    // placed at (103, 50).
    float w = std::max(textBox.width + 2 * margin, minimumWidth);
    float h = std::max(textBox.height + 2 * margin, minimumHeight);
    const FPoint &g = anchor_;
    FPoint origin, lineStart, textPoint;
    switch (side_) {
        case Above:
            origin = FPoint(g.x - w / 2, g.y - h);
            lineStart = FPoint(g.x, g.y - h);
            textPoint = g + FPoint(0, -margin);
            break;
        case Below:
            origin = FPoint(g.x - w / 2, g.y);
            lineStart = FPoint(g.x, g.y + h);
            textPoint = g + FPoint(0, margin);
            break;
        case Right:
            origin = FPoint(g.x, g.y - h / 2);
            lineStart = FPoint(g.x + w, g.y);
            textPoint = g + FPoint(margin, 0);
            break;
        default:
            origin = FPoint(g.x - w, g.y - h / 2);
            lineStart = FPoint(g.x - w, g.y);
            textPoint = g + FPoint(-margin, 0);
            break;
    }
    qualifier_->placeAt(textPoint);
    box_.setBox(FRectangle(origin, w, h));
    // Calls the base class on purpose: this class's movePoint would take lineStart as a new anchor
    // and place the box again from there.
    if (*point(0) != lineStart) GrCadAssoc::movePoint(point(0), lineStart);
}

void GrQualAssoc::followAnchor()
{
    if (qualifier_)
        placeQualifier();
    else if (pointCount() > 0)
        GrCadAssoc::movePoint(point(0), anchor_);
}

int GrQualAssoc::movePoint(FPoint *moved, const FPoint &position)
{
    // The first point is recognised by its address, not by its coordinates.
    if (pointCount() == 0 || moved != point(0)) return GrCadAssoc::movePoint(moved, position);
    anchor_ = position;
    followAnchor();
    return 1;
}

int GrQualAssoc::movePoints(FPoint *first, const FPoint &firstPosition, FPoint *second, const FPoint &secondPosition)
{
    movePoint(first, firstPosition);
    return movePoint(second, secondPosition);
}

FPoint *GrQualAssoc::insertPoint(const FPoint &position, int index)
{
    FPoint *inserted = GrCadAssoc::insertPoint(position, index);
    // With a qualifier and at least two points, the inserted point ends up on the box's outer
    // side, so it need not lie at the position passed in.
    if (index == 0) {
        anchor_ = position;
        placeQualifier();
    }
    return inserted;
}

void GrQualAssoc::removePoint(FPoint *removed)
{
    // Has to be tested before the removal, after which point(0) is a different point.
    bool wasFirst = pointCount() > 0 && removed == point(0);
    GrCadAssoc::removePoint(removed);
    if (wasFirst && pointCount() > 0) {
        // The next point becomes the anchor, and is then itself moved to the outer side of the
        // box.
        anchor_ = *point(0);
        placeQualifier();
    }
}

}  // namespace pim
