#include "diagram/editor/commands/connectors/untieend.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editormessages.h"
#include "graphics/events/graphicevent.h"

namespace pim {

UntieEnd::UntieEnd(EditorArea *area, EditorConnector *untied) : InsConnBase(area), untied_(untied) {}

int UntieEnd::start(GraphicEvent &event)
{
    EditorComponent *left = untied_->toComponent();
    if (keepsLastConnector(left, true)) {
        tellUser(editormessages::keepsLastIncoming);
        return endDeleted;
    }
    setConnector(untied_);
    untied_->connectTo(nullptr, event.position);
    return joinAtLeftVertex(left, join_) ? goOn : endDeleted;
}

EditorSegment *UntieEnd::addVertex(GraphicEvent &event)
{
    EditorSegment *added = InsConnBase::addVertex(event);
    if (!added) return nullptr;
    addedSegments_.push_back(added);
    ownWhileUndone(added);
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
// carried back, they need not land where they were: the record puts them there.
void UntieEnd::abort()
{
    takeBackChildren();
    join_ = nullptr;
    restoreBefore();
}

}  // namespace pim
