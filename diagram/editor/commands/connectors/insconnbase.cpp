/*
 * Runs the drawing of a connector from event to event: start() makes it, motions drag its loose
 * end, and left presses add vertices or try to finish on a component. The area's hit state carries
 * the target between steps, so it is refreshed before a decision and after a split is made or
 * undone. A press on another flow's vertex first splits that flow, and the split is taken back if
 * the connector cannot end there.
 */
#include "diagram/editor/commands/connectors/insconnbase.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "diagram/editor/commands/connectors/splitconnector.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"

namespace pim {

int InsConnBase::handleEvent(GraphicEvent &event)
{
    // Until a connector exists each event goes to start().
    if (!connector_) return start(event);
    switch (event.kind) {
        case LeftButtonPress: return leftPress(event);
        case PointerMotion:
            // The component under the loose end is known before the end moves there.
            area()->hitTest(event.position, 1, 0);
            connector_->setEndPoint(snapToGrid(event.position));
            return goOn;
        case RightButtonPress: return takeBack(event);
        case KeyPress: {
            auto *key = dynamic_cast<KeyEvent *>(&event);
            return key && key->keyCode == EscapeKey ? takeBack(event) : goOn;
        }
        default: return goOn;
    }
}

EditorSegment *InsConnBase::pressedVertex(const FPoint &point)
{
    // The area's hit vertex comes first; otherwise the connector's own vertices are searched,
    // leaving out its first segment, which stands for the start.
    if (area()->hitKind() == EditorArea::hitVertex && area()->hitSegment()) return area()->hitSegment();
    EditorSegment *own = connector_->segmentAtVertex(point);
    return own && own != connector_->firstSegment() ? own : nullptr;
}

int InsConnBase::leftPress(GraphicEvent &event)
{
    // A press may come without a motion to its place before it.
    area()->hitTest(event.position, 1, 0);
    EditorComponent *hit = area()->hitComponent();
    EditorSegment *vertex = pressedVertex(event.position);
    // Empty ground and the connector's own line both mean another bend; an own vertex is caught
    // further down.
    if ((!hit && !vertex) || hit == connector_) {
        addVertex(event);
        return goOn;
    }
    if (!vertex) return finishAt(event);
    if (vertex->connector() == connector_) {
        tellUser(editormessages::endsOnOwnVertex);
        return goOn;
    }
    // A successful split leaves the new vertex component as the hit, which is what finishAt then
    // connects to.
    if (splitAt(connector_->type()) != 0) return goOn;
    const int answer = finishAt(event);
    if (answer == endKept) return answer;
    // The split was made only for this ending, so it goes when the ending is refused, and drawing
    // continues.
    undoLastSplit();
    return goOn;
}

int InsConnBase::takeBack(GraphicEvent &event)
{
    // Each right press or Escape removes one vertex; only when none can be removed is the command
    // dropped.
    if (canRemoveVertex()) {
        removeVertex(event);
        return goOn;
    }
    abort();
    return endDropped;
}

EditorSegment *InsConnBase::addVertex(GraphicEvent &event)
{
    // Passing the last segment puts the new one after it, so vertices follow the order of the
    // presses.
    FISegment *made =
        area()->collection()->newSegment("Segment", snapToGrid(event.position), connector_, connector_->lastSegment());
    EditorSegment *segment = asSegment(made);
    if (segment) segment->show();
    return segment;
}

void InsConnBase::removeVertex(GraphicEvent &event)
{
    if (EditorSegment *last = connector_->lastSegment()) discard(last);
    // The loose end returns to the pointer once the last segment is gone.
    connector_->setEndPoint(snapToGrid(event.position));
}

int InsConnBase::finishAt(GraphicEvent &event)
{
    EditorComponent *hit = area()->hitComponent();
    EditorComponent *start = connector_->fromComponent();
    // The rules are asked about the hit component itself, before a hit line is narrowed to one of
    // its segments.
    if (!area()->editorCheck()->mayConnect(start, hit, connector_->type())) return goOn;
    const FPoint at = snapToGrid(event.position);
    EditorComponent *end = hit;
    if (EditorConnector *line = area()->hitConnector())
        if (EditorSegment *segment = line->segmentAt(event.position)) end = segment;
    // A straight line back to its start is refused, but with one bend there are two shown segments
    // and a loop is allowed.
    if (end == start && connector_->shownSegments().size() == 1) {
        tellUser(editormessages::endsWhereItStarts);
        return goOn;
    }
    // The connection is made before the cycle check because that check follows existing
    // connectors; if a cycle is found, the end is set loose at the same point.
    connector_->connectTo(end, at);
    if (componentKind(end) != DIV_CONV_NODE || checkFlowCycle(end) == 0) {
        area()->markModified();
        return endKept;
    }
    connector_->connectTo(nullptr, at);
    return goOn;
}

int InsConnBase::splitAt(const String &type)
{
    EditorConnector *other = area()->hitSegment() ? area()->hitSegment()->connector() : nullptr;
    if (!other) return -1;
    if (componentKind(other) != DIV_CONV_CONN) {
        tellUser(editormessages::splitsNoFlow);
        return -1;
    }
    // Only flows of the same type may share a vertex.
    if (other->type() != type) {
        tellUser(editormessages::splitsOtherFlow);
        return -1;
    }
    auto split = std::make_unique<SplitConnector>(area());
    if (split->split() != 0) return -1;
    // The split vertex must become the hit component, as finishAt reads its target from there.
    area()->hitTest(split->vertex()->center(), 1, 1);
    // splits_ keeps a plain pointer, taken before adopt receives ownership.
    splits_.push_back(split.get());
    adopt(std::move(split));
    return 0;
}

bool InsConnBase::joinAtLeftVertex(EditorComponent *left, JoinConnector *&join)
{
    bool refused = false;
    std::unique_ptr<JoinConnector> made = joinLeftVertex(left, area()->collection(), refused);
    if (refused) {
        // A refused join puts the diagram back and forgets the connector, so a caller that gets
        // false must not go on with it.
        restoreBefore();
        setConnector(nullptr);
        return false;
    }
    join = made.get();
    if (made) adopt(std::move(made));
    return true;
}

// A split is the last child from its making until the end is found.
void InsConnBase::undoLastSplit()
{
    if (splits_.empty()) return;
    // The place is read and the pointer dropped before the child is taken back, since neither may
    // be used afterwards; the hit test then finds what lies there again.
    const FPoint at = splits_.back()->vertex()->center();
    splits_.pop_back();
    takeBackLastChild();
    area()->hitTest(at, 1, 1);
}

}  // namespace pim
