#include "graphics/objects/lines/grcadassoc.h"

#include "graphics/geometry/fangle.h"
#include "graphics/objects/grtext.h"

namespace pim {

namespace {

// How a text sits at a line end: its alignment and its offset from the end point.
struct EndPlacement {
    int horizontal;
    int vertical;
    float dx;
    float dy;
};

constexpr float d = 8;

// By the quadrant of the line's direction at the end (0 up, 1 down, 2 right, 3 left): the role,
// then the constraint. At the start the direction is the way the line leaves, at the end the way
// it arrives.
constexpr EndPlacement startPlacements[4][2] = {
    {{AlignStart, AlignEnd, d, -d}, {AlignEnd, AlignEnd, -d, -d}},
    {{AlignStart, AlignStart, d, d}, {AlignEnd, AlignStart, -d, d}},
    {{AlignStart, AlignStart, d, d}, {AlignStart, AlignEnd, d, -d}},
    {{AlignEnd, AlignStart, -d, d}, {AlignEnd, AlignEnd, -d, -d}},
};
constexpr EndPlacement endPlacements[4][2] = {
    {{AlignStart, AlignStart, d, d}, {AlignEnd, AlignStart, -d, d}},
    {{AlignStart, AlignEnd, d, -d}, {AlignEnd, AlignEnd, -d, -d}},
    {{AlignEnd, AlignStart, -d, d}, {AlignEnd, AlignEnd, -d, -d}},
    {{AlignStart, AlignStart, d, d}, {AlignStart, AlignEnd, d, -d}},
};

void place(GrText *text, const EndPlacement &placement, const FPoint &end)
{
    if (!text) return;
    text->setAlignment(placement.horizontal, placement.vertical);
    text->placeAt(end + FPoint(placement.dx, placement.dy));
}

}  // namespace

void GrCadAssoc::show()
{
    GrLabeledLine::show();
    for (GrText *text : {startRole_, startConstraint_, endRole_, endConstraint_})
        if (text) text->show();
}

void GrCadAssoc::hide()
{
    GrLabeledLine::hide();
    for (GrText *text : {startRole_, startConstraint_, endRole_, endConstraint_})
        if (text) text->hide();
}

void GrCadAssoc::updateAttachments()
{
    GrLabeledLine::updateAttachments();
    placeEndTexts();
}

void GrCadAssoc::placeEndTexts()
{
    int n = pointCount();
    if (n < 2) return;
    if (startRole_ || startConstraint_) {
        const FPoint &start = *point(0);
        int quadrant = FAngle(start, *point(1)).quadrant();
        place(startRole_, startPlacements[quadrant][0], start);
        place(startConstraint_, startPlacements[quadrant][1], start);
    }
    if (endRole_ || endConstraint_) {
        const FPoint &end = *point(n - 1);
        int quadrant = FAngle(*point(n - 2), end).quadrant();
        place(endRole_, endPlacements[quadrant][0], end);
        place(endConstraint_, endPlacements[quadrant][1], end);
    }
}

}  // namespace pim
