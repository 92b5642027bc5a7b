/*
 * Splits the hit segment on the first event and then drags the new vertex until the left button is
 * released. segment_ is the whole state: while it is null an event goes to insertAt, afterwards
 * motion moves it and the release keeps the command.
 */
#include "diagram/editor/commands/connectors/insertvertex.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/editorarea.h"
#include "graphics/events/graphicevent.h"

namespace pim {

InsertVertex::InsertVertex(EditorArea *area) : EditorCommand(area) {}

int InsertVertex::handleEvent(GraphicEvent &event)
{
    if (!segment_) return insertAt(event);
    switch (event.kind) {
        case LeftButtonRelease: area()->markModified(); return endKept;
        case PointerMotion: segment_->setStartPoint(snapToGrid(event.position)); return goOn;
        default: return goOn;
    }
}

int InsertVertex::insertAt(GraphicEvent &event)
{
    EditorConnector *connector = area()->hitConnector();
    EditorSegment *split = connector ? connector->segmentAt(event.position) : nullptr;
    if (!split) return endDeleted;
    const FPoint at = snapToGrid(event.position);
    // The new segment follows the split one in the chain, so its start point is the vertex being
    // dragged.
    segment_ = asSegment(area()->collection()->newSegment("Segment", split->connectionPoint(at, 0), connector, split));
    if (!segment_) return endDeleted;
    ownWhileUndone(segment_);
    // The attachments are shared out before setStartPoint moves the vertex to the snapped point.
    split->splitAttachments(segment_);
    segment_->show();
    segment_->setStartPoint(at);
    return goOn;
}

}  // namespace pim
