#include "diagram/editor/commands/connectors/untieend.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editormessages.h"
#include "graphics/events/graphicevent.h"

namespace pim {

UntieEnd::UntieEnd(EditorArea *area, EditorConnector *untied)
    : InsConnBase(area), untied_(untied), before_(area->collection())
{}

UntieEnd::~UntieEnd()
{
    if (!undone()) return;
    for (EditorSegment *segment : addedSegments_) delete segment->fiComponent();
}

int UntieEnd::start(GraphicEvent &event)
{
    savedPoint_ = untied_->endPoint();
    savedComponent_ = untied_->toComponent();
    if (keepsLastConnector(savedComponent_, true)) {
        tellUser(editormessages::keepsLastIncoming);
        return endDeleted;
    }
    setConnector(untied_);
    untied_->connectTo(nullptr, event.position);
    bool refused = false;
    join_ = joinLeftVertex(savedComponent_, area()->collection(), refused);
    if (!refused) return goOn;
    untied_->connectTo(savedComponent_, savedPoint_);
    setConnector(nullptr);
    return endDeleted;
}

EditorSegment *UntieEnd::addVertex(GraphicEvent &event)
{
    EditorSegment *added = InsConnBase::addVertex(event);
    if (added) addedSegments_.push_back(added);
    return added;
}

void UntieEnd::removeVertex(GraphicEvent &event)
{
    addedSegments_.pop_back();
    InsConnBase::removeVertex(event);
}

int UntieEnd::canRemoveVertex()
{
    return addedSegments_.empty() ? 0 : 1;
}

// The lines ending on the untied connector followed its end and the bends that came and went;
// carried back, they need not land where they were.
void UntieEnd::abort()
{
    if (join_) join_->toggle();
    untied_->connectTo(savedComponent_, savedPoint_);
    before_.restore();
}

void UntieEnd::swapEnd()
{
    EditorComponent *component = savedComponent_;
    const FPoint point = savedPoint_;
    savedComponent_ = untied_->toComponent();
    savedPoint_ = untied_->endPoint();
    untied_->connectTo(component, point);
}

// The join came at the start, the splits where the end was attached: undone last first, redone
// first first. A split may cut the joined flow among the segments the join gave it.
void UntieEnd::undo()
{
    if (!after_) after_.emplace(area()->collection());
    InsConnBase::undo();
    if (join_) join_->toggle();
    for (EditorSegment *segment : addedSegments_) segment->hide();
    swapEnd();
    before_.restore();
}

void UntieEnd::redo()
{
    if (join_) join_->toggle();
    InsConnBase::redo();
    for (EditorSegment *segment : addedSegments_) segment->show();
    swapEnd();
    after_->restore();
}

}  // namespace pim
