/*
 * Lets the user carry a connector's start from one component to another. start() unties it and may
 * join the flows at the vertex left behind; motions then move the loose start, added bend points
 * go in at the head of the chain, and finishAt() checks the component hit and ties the start to
 * it. addedSegments_ lists the new bend points oldest first, so the last entry is the one to take
 * back.
 */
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

UntieStart::UntieStart(EditorArea *area, EditorConnector *untied) : InsConnBase(area), untied_(untied) {}

int UntieStart::handleEvent(GraphicEvent &event)
{
    if (!connector() || event.kind != PointerMotion) return InsConnBase::handleEvent(event);
    // Renews the area's hit components, which finishAt() reads.
    area()->hitTest(event.position, 1, 0);
    untied_->setStartPoint(snapToGrid(event.position));
    return goOn;
}

int UntieStart::start(GraphicEvent &event)
{
    // Noted before the start is untied, because the join needs the component left behind.
    EditorComponent *left = untied_->fromComponent();
    if (keepsLastConnector(left, false)) {
        tellUser(editormessages::keepsLastOutgoing);
        return endDeleted;
    }
    setConnector(untied_);
    untied_->connectFrom(nullptr, event.position);
    return joinAtLeftVertex(left, join_) ? goOn : endDeleted;
}

EditorSegment *UntieStart::addVertex(GraphicEvent &event)
{
    const FPoint at = snapToGrid(event.position);
    // No predecessor is given, which puts the segment before the present first one.
    EditorSegment *added = asSegment(area()->collection()->newSegment("Segment", at, untied_, nullptr));
    if (!added) return nullptr;
    added->show();
    addedSegments_.push_back(added);
    ownWhileUndone(added);
    return added;
}

void UntieStart::removeVertex(GraphicEvent &event)
{
    // The bend points were added before the start, so the newest leads the chain.
    discard(addedSegments_.back());
    addedSegments_.pop_back();
    untied_->setStartPoint(snapToGrid(event.position));
}

int UntieStart::canRemoveVertex()
{
    return addedSegments_.empty() ? 0 : 1;
}

// A refusal returns goOn, so the start stays loose and the user can try elsewhere.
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
    // One shown segment means no bend, so the line would run from the component to itself; with a
    // bend such a loop passes.
    if (at == end && untied_->shownSegments().size() == 1) {
        tellUser(editormessages::endsWhereItStarts);
        return goOn;
    }
    const FPoint point = snapToGrid(event.position);
    // The start is tied before the cycle check, so that the check meets the finished flow; a cycle
    // found loosens it again at the same point.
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
    takeBackChildren();
    join_ = nullptr;
    restoreBefore();
}

}  // namespace pim
