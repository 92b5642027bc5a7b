/*
 * Keeps four handles on each segment of a line in step with its points. The constructor enters the
 * selection in the line, then update places the handles from the current points; the destructor
 * takes the entry back.
 */
#include "graphics/objects/grlineselection.h"

#include "graphics/geometry/fline.h"
#include "graphics/objects/grzigzagline.h"

namespace pim {

GrLineSelection::GrLineSelection(GrZigZagLine *line, const Brush *brush)
    : GrSelection(line->picture(), brush), line_(line)
{
    line->selection_ = this;
    update();
    if (line->isShown()) show();
}

GrLineSelection::~GrLineSelection()
{
    if (line_) line_->selection_ = nullptr;
}

void GrLineSelection::update()
{
    int segments = line_->pointCount() - 1;
    // A line without points would give -1 here.
    if (segments < 0) segments = 0;
    if (handles().count() != 4 * segments) makeHandles(4 * segments);
    for (int j = 0; j < segments; j++) {
        const FPoint &p = *line_->point(j);
        const FPoint &q = *line_->point(j + 1);
        FLine line(p, q);
        // For a segment from (0, 0) to (100, 0), a is (20, 0) and b is (80, 0), each with handles
        // at y 5 and -5.
        FPoint a = line.pointAlong(p, inset);
        FPoint b = line.pointAlong(q, -inset);
        centreHandle(4 * j, line.pointBeside(a, offset));
        centreHandle(4 * j + 1, line.pointBeside(a, -offset));
        centreHandle(4 * j + 2, line.pointBeside(b, offset));
        centreHandle(4 * j + 3, line.pointBeside(b, -offset));
    }
}

}  // namespace pim
