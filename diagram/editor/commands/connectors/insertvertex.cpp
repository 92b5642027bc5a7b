#include "diagram/editor/commands/connectors/insertvertex.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/connectors/insconnbase.h"
#include "diagram/editor/editorarea.h"
#include "graphics/events/graphicevent.h"

namespace pim {

InsertVertex::InsertVertex(EditorArea *area) : EditorCommand(area) {}

InsertVertex::~InsertVertex()
{
    if (undone() && segment_) delete segment_->fiComponent();
}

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
    before_ = std::make_unique<ConnSegmDetails>(connector);
    const FPoint at = snapToGrid(event.position);
    segment_ = asSegment(area()->collection()->newSegment("Segment", split->connectionPoint(at, 0), connector, split));
    if (!segment_) return endDeleted;
    split->splitAttachments(segment_);
    segment_->show();
    segment_->setStartPoint(at);
    return goOn;
}

void InsertVertex::undo()
{
    if (!after_) after_ = std::make_unique<ConnSegmDetails>(segment_->connector());
    segment_->hide();
    before_->restore();
}

void InsertVertex::redo()
{
    segment_->show();
    after_->restore();
}

}  // namespace pim
