#include "diagram/editor/commands/connectors/untiestart.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "graphics/events/graphicevent.h"

namespace pim {

namespace {

bool isOfType(const EditorComponent *component, const String &type)
{
    return component && component->type() == type;
}

}  // namespace

UntieStart::UntieStart(EditorArea *area, EditorConnector *untied)
    : InsConnBase(area), untied_(untied), before_(area->collection())
{}

UntieStart::~UntieStart()
{
    if (!undone()) return;
    for (EditorSegment *segment : addedSegments_) delete segment->fiComponent();
}

int UntieStart::handleEvent(GraphicEvent &event)
{
    if (!connector() || event.kind != PointerMotion) return InsConnBase::handleEvent(event);
    area()->hitTest(event.position, 1, 0);
    untied_->setStartPoint(snapToGrid(event.position));
    return goOn;
}

int UntieStart::start(GraphicEvent &event)
{
    savedPoint_ = untied_->startPoint();
    savedComponent_ = untied_->fromComponent();
    if (keepsLastConnector(savedComponent_, false)) {
        tellUser(editormessages::keepsLastOutgoing);
        return endDeleted;
    }
    setConnector(untied_);
    untied_->connectFrom(nullptr, event.position);
    bool refused = false;
    join_ = joinLeftVertex(savedComponent_, area()->collection(), refused);
    if (!refused) return goOn;
    untied_->connectFrom(savedComponent_, savedPoint_);
    setConnector(nullptr);
    return endDeleted;
}

EditorSegment *UntieStart::addVertex(GraphicEvent &event)
{
    const FPoint at = snapToGrid(event.position);
    EditorSegment *added = asSegment(area()->collection()->newSegment("Segment", at, untied_, nullptr));
    if (!added) return nullptr;
    added->show();
    if (addedSegments_.empty()) firstVertexPoint_ = at;
    addedSegments_.push_back(added);
    return added;
}

void UntieStart::removeVertex(GraphicEvent &event)
{
    // The bend points were added before the start, so the newest leads the chain.
    discardComponent(addedSegments_.back());
    addedSegments_.pop_back();
    untied_->setStartPoint(snapToGrid(event.position));
}

int UntieStart::canRemoveVertex()
{
    return addedSegments_.empty() ? 0 : 1;
}

int UntieStart::finishAt(GraphicEvent &event)
{
    EditorComponent *hit = area()->hitComponent();
    EditorComponent *end = untied_->toComponent();
    if (!area()->editorCheck()->mayConnect(hit, end, untied_->type())) return goOn;
    if (componentKind(untied_) == RAKE_CONN) {
        const String &hub = untied_->fact()->pairedType;
        if (!isOfType(hit, hub) && !isOfType(end, hub)) {
            tellUser(editormessages::mayNotConnect);
            return goOn;
        }
    }
    EditorComponent *at = hit;
    if (EditorConnector *line = area()->hitConnector())
        if (EditorSegment *segment = line->segmentAt(event.position)) at = segment;
    if (at == end && untied_->shownSegments().size() == 1) {
        tellUser(editormessages::endsWhereItStarts);
        return goOn;
    }
    const FPoint point = snapToGrid(event.position);
    untied_->connectFrom(at, point);
    if (componentKind(at) != DIV_CONV_NODE || checkFlowCycle(at) == 0) {
        area()->markModified();
        return endKept;
    }
    untied_->connectFrom(nullptr, point);
    return goOn;
}

// As for an untied end, the lines ending on the connector go back to their places.
void UntieStart::abort()
{
    if (join_) join_->toggle();
    untied_->connectFrom(savedComponent_, savedPoint_);
    before_.restore();
}

// As for an untied end: the join first, the splits after it, undone the other way round.
void UntieStart::undo()
{
    if (!after_) after_.emplace(area()->collection());
    InsConnBase::undo();
    if (join_) join_->toggle();
    const FPoint current = untied_->startPoint();
    EditorComponent *currentComponent = untied_->fromComponent();
    for (EditorSegment *segment : addedSegments_) segment->hide();
    untied_->connectFrom(savedComponent_, savedPoint_);
    savedPoint_ = current;
    savedComponent_ = currentComponent;
    before_.restore();
}

void UntieStart::redo()
{
    if (join_) join_->toggle();
    InsConnBase::redo();
    const FPoint current = untied_->startPoint();
    EditorComponent *currentComponent = untied_->fromComponent();
    if (!addedSegments_.empty()) untied_->connectFrom(nullptr, firstVertexPoint_);
    for (EditorSegment *segment : addedSegments_) segment->show();
    untied_->connectFrom(savedComponent_, savedPoint_);
    savedPoint_ = current;
    savedComponent_ = currentComponent;
    after_->restore();
}

}  // namespace pim
