/*
 * Frames one point of a line with four handles; it enters itself in that line's list when made and
 * leaves it when destroyed, so the line can refresh, show, hide and detach it.
 */
#include "graphics/objects/grvertexselection.h"

#include "graphics/objects/grzigzagline.h"

namespace pim {

GrVertexSelection::GrVertexSelection(GrZigZagLine *line, FPoint *vertex, const Brush *brush)
    : GrSelection(line->picture(), brush), line_(line), vertex_(vertex)
{
    if (!line->vertexSelections_) line->vertexSelections_ = std::make_unique<VtList<GrVertexSelection>>();
    line->vertexSelections_->append(this);
    makeHandles(4);
    update();
    if (line->isShown()) show();
}

GrVertexSelection::~GrVertexSelection()
{
    // The line is null here once the line was destroyed or the bend removed.
    if (line_) line_->vertexSelections_->remove(this);
}

void GrVertexSelection::update()
{
    if (!vertex_) return;
    // For a point at x = 100 the square spans 96 to 104; the handles stand at 90 and 106.
    float left = vertex_->x - 10, right = vertex_->x + 6;
    float top = vertex_->y - 10, bottom = vertex_->y + 6;
    placeHandle(0, FPoint(left, bottom));
    placeHandle(1, FPoint(left, top));
    placeHandle(2, FPoint(right, top));
    placeHandle(3, FPoint(right, bottom));
}

}  // namespace pim
