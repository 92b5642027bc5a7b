/*
 * Drives a rubber-band selection through three events. The press fixes the anchor corner and the
 * toggle mode, motions stretch the band from that corner, and the release tests components against
 * the rectangle between the anchor and the release point, then ends the command. Each component is
 * judged by a single point rather than by its outline, and pick turns a hit into a selection
 * change. The area's possible operations are worked out again once the selection is complete.
 */
#include "diagram/editor/commands/selectarea.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/editorarea.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/finode.h"
#include "graphics/events/graphicevent.h"
#include "graphics/objects/shapes/grrectangle.h"

namespace pim {

namespace {

// The vertex is where the segment starts, so a segment from (0, 0) to (10, 4) is judged at (5, 2).
FPoint segmentMidpoint(const EditorSegment &segment)
{
    const FPoint end = segment.endPoint();
    return FPoint((segment.vertex().x + end.x) / 2, (segment.vertex().y + end.y) / 2);
}

}  // namespace

SelectArea::SelectArea(EditorArea *area) : EditorCommand(area, unrecorded) {}

SelectArea::~SelectArea()
{
    if (band_) band_->hide();
}

int SelectArea::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case LeftButtonPress: startBand(event); return goOn;
        case PointerMotion:
            if (band_) band_->setCorners(start_, event.position);
            return goOn;
        case LeftButtonRelease: selectInside(event.position); return endDropped;
        default: return goOn;
    }
}

void SelectArea::startBand(const GraphicEvent &event)
{
    CompCollection *collection = area()->collection();
    toggle_ = event.hasModifier(ControlModifier) ? 1 : 0;
    if (!toggle_) collection->deselectAll();
    start_ = event.position;
    if (band_) band_->hide();
    // The band begins as a 1 by 1 box at the pressed point; the first motion gives it its real
    // corners.
    band_ = std::make_unique<GrRectangle>(collection, start_, 1.0f, 1.0f);
    band_->setPen(collection->pen(1));
    band_->setBrush(nullptr);
    band_->show();
}

// While toggling, a second pick of the same candidate would reverse the first, so a caller must
// pick each candidate at most once per release.
void SelectArea::pick(EditorComponent *candidate, const FPoint &testPoint, const FRectangle &inside)
{
    if (!inside.contains(testPoint)) return;
    if (toggle_ && candidate->selection())
        candidate->deselect();
    else
        candidate->select();
}

void SelectArea::selectInside(const FPoint &end)
{
    CompCollection *collection = area()->collection();
    // Built from the release point, not from the band, so it is right even when no motion came
    // before the release.
    const FRectangle inside(start_, end);
    for (FINode *record : collection->nodes()) {
        auto *node = dynamic_cast<EGraphNode *>(record);
        if (node && node->shown()) pick(node, node->boundingBox().center(), inside);
    }
    for (FIConnectedNode *record : collection->connectedNodes()) {
        auto *node = dynamic_cast<EGraphNode *>(record);
        if (node && node->shown()) pick(node, node->boundingBox().center(), inside);
    }
    if (area()->selectConnectorsToo()) {
        for (FIConnector *record : collection->connectors()) {
            auto *connector = dynamic_cast<EditorConnector *>(record);
            if (!connector || !connector->shown()) continue;
            for (EditorSegment *segment : connector->shownSegments()) {
                if (!inside.contains(segmentMidpoint(*segment))) continue;
                pick(connector, segmentMidpoint(*segment), inside);
                // One midpoint inside is enough. Without the break, a toggled connector with two
                // midpoints inside would be selected and at once deselected.
                break;
            }
        }
    } else {
        for (FISegment *record : collection->segments()) {
            auto *segment = dynamic_cast<EditorSegment *>(record);
            // A segment without a previous one starts at the connector's own end, which is no
            // inner vertex.
            if (segment && segment->shown() && segment->previous()) pick(segment, segment->vertex(), inside);
        }
    }
    if (band_) band_->hide();
    band_.reset();
    area()->updatePossibleOperations();
}

}  // namespace pim
