/*
 * Computes one offset for the whole diagram, moves nodes and inner vertices by it, then derives
 * the drawing size and the scroll position from the shifted bounding box. The box is measured
 * once, before the move.
 */
#include "diagram/editor/centerdiagram.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/editorarea.h"
#include "diagram/image/graph/finode.h"

#include <algorithm>

namespace pim {

namespace {

// Every node by the offset (its connector ends go along), then every inner vertex.
void moveContents(CompCollection &collection, const FPoint &offset)
{
    for (FINode *record : collection.nodes())
        if (auto *node = dynamic_cast<EGraphNode *>(record)) node->moveTo(node->position() + offset);
    for (FISegment *record : collection.segments()) {
        auto *segment = dynamic_cast<EditorSegment *>(record);
        // A segment without a previous one holds the connector's start, which has already gone
        // along with its node.
        if (segment && segment->previous()) segment->setStartPoint(segment->vertex() + offset);
    }
}

EGraphNode *firstNode(const CompCollection &collection)
{
    return collection.nodes().isEmpty() ? nullptr : dynamic_cast<EGraphNode *>(collection.nodes().first());
}

}  // namespace

int CenterDiagram::center(int moveContentsToo)
{
    CompCollection *collection = area_->collection();
    if (!collection) return 0;
    FRectangle box = collection->boundingBox();
    EGraphNode *first = firstNode(*collection);
    if (moveContentsToo || !first) {
        FPoint offset(margin - box.origin.x, margin - box.origin.y);
        if (first) {
            const FPoint at = first->position();
            // Snapping the first node's target fixes the offset for everything, so the layout
            // keeps its shape. With the node at 100 and the box at 90 the offset is 710; if the
            // grid turns 810 into 816, it becomes 716.
            offset = first->snapToGrid(at + offset, area_->gridDelta()) - at;
        }
        moveContents(*collection, offset);
        movedContents_ = offset != FPoint(0, 0);
        box.origin = box.origin + offset;
    }
    // The space before the box is repeated after it: origin 800 and width 400 give 2000. An empty
    // box still gets 1600.
    const float width = std::max(2 * box.origin.x + box.width, 2 * margin);
    const float height = std::max(2 * box.origin.y + box.height, 2 * margin);
    area_->setDrawingSize(width, height);
    const float zoom = area_->zoom();
    // Panning is in zoomed units: a centre at 1000, zoom 0.5 and a visible width of 600 give 500 -
    // 300 = 200.
    area_->setPanX((box.origin.x + box.width * 0.5f) * zoom - area_->visibleWidth() * 0.5f);
    area_->setPanY((box.origin.y + box.height * 0.5f) * zoom - area_->visibleHeight() * 0.5f);
    area_->updateScrollBars();
    return 0;
}

}  // namespace pim
