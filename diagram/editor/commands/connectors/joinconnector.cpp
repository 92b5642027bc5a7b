/*
 * Joins two flows by growing the incoming one over the course of the outgoing one and then hiding
 * the outgoing flow and the vertex. join does every check before its first change, so a refusal
 * has nothing to take back. undo and redo reuse the same copied segments, and endPoint_ passes
 * between them the end that the incoming flow must get next.
 */
#include "diagram/editor/commands/connectors/joinconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/connectors/splitconnector.h"
#include "diagram/editor/commands/labeldetail.h"
#include "diagram/editor/editormessages.h"
#include "diagram/image/fiproperty.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"

namespace pim {

namespace {

EditorConnector *firstShown(const VtList<FIConnector> &records)
{
    for (EditorConnector *connector : editorConnectors(records))
        if (connector->shown()) return connector;
    return nullptr;
}

bool hasLabelText(EditorConnector *connector)
{
    for (EditorSegment *segment : connector->shownSegments()) {
        EditorLabel *label = firstDrawnLabel(segment);
        if (label && !label->text().isEmpty()) return true;
    }
    return false;
}

}  // namespace

// Clearing the fields makes incoming(), outgoing() and vertex() answer null after a refusal.
int JoinConnector::refuse(int number)
{
    ExceptionHandler::current()->raise(MESSAGE, number);
    incoming_ = nullptr;
    outgoing_ = nullptr;
    vertex_ = nullptr;
    return -1;
}

int JoinConnector::join()
{
    FIGraphComponent *record = vertex_ ? vertex_->fiGraphComponent() : nullptr;
    if (!record || !collection_) return -1;
    // The first shown flow on each side is taken without counting the others, so the caller must
    // pass a vertex with just one of each.
    incoming_ = firstShown(record->connectorsTo());
    outgoing_ = firstShown(record->connectorsFrom());
    // The same connector on both sides is a loop at the vertex; joining it would extend it by
    // copies of itself and then hide it.
    if (!incoming_ || !outgoing_ || incoming_ == outgoing_) {
        incoming_ = outgoing_ = nullptr;
        return -1;
    }
    if (!incoming_->properties().isEmpty() && !outgoing_->properties().isEmpty())
        return refuse(editormessages::bothHaveProperties);
    if (hasLabelText(incoming_) && hasLabelText(outgoing_)) return refuse(editormessages::bothHaveLabels);
    // Recorded before extendIncoming moves attachments off the outgoing flow, because undo gives
    // them back from this record.
    outgoingBefore_ = std::make_unique<ConnSegmDetails>(outgoing_);
    for (FIProperty *property : outgoing_->properties()) incoming_->setProperty(property->name(), property->value());
    // endPoint_ holds the end that is not in use. If the incoming flow ended at (50, 50) and the
    // outgoing one at (90, 50), it is (50, 50) after join, (90, 50) after undo and (50, 50) again
    // after redo.
    endPoint_ = incoming_->endPoint();
    extendIncoming();
    incoming_->connectTo(outgoing_->toComponent(), outgoing_->endPoint());
    incomingAfter_ = std::make_unique<ConnSegmDetails>(incoming_);
    outgoing_->hide();
    vertex_->hide();
    for (EditorSegment *segment : newSegments_) ownWhileUndone(segment);
    ownWhileDone(outgoing_);
    ownWhileDone(vertex_);
    return 0;
}

void JoinConnector::extendIncoming()
{
    EditorSegment *previous = incoming_->lastSegment();
    for (EditorSegment *segment : outgoing_->shownSegments()) {
        // Each copy is chained after the one before it, the first after the incoming flow's old
        // last segment, which keeps the outgoing flow's order.
        EditorSegment *copy = asSegment(collection_->newSegment("Segment", segment->vertex(), incoming_, previous));
        if (!copy) continue;
        previous = copy;
        newSegments_.append(copy);
        copy->copyStoredLabel(segment);
        EditorLabel *label = segment->hasLabels() && copy->hasLabels() ? firstDrawnLabel(copy) : nullptr;
        if (label) {
            newLabel_ = label;
            labelSegment_ = copy;
            labelText_ = label->text();
        }
        copy->show();
        // The free end is set to this segment's end before the attachments move, so that the copy
        // already has its extent. The target component is connected by join after the loop.
        incoming_->connectTo(nullptr, segment->endPoint());
        moveAttachments(segment, copy);
    }
}

void JoinConnector::undo()
{
    const FPoint current = incoming_->endPoint();
    if (newLabel_) newLabel_->setText(String());
    for (EditorSegment *segment : newSegments_) segment->hide();
    vertex_->show();
    outgoing_->show();
    incoming_->connectTo(vertex_, endPoint_);
    incomingAfter_->restore();
    outgoingBefore_->restore();
    endPoint_ = current;
}

void JoinConnector::redo()
{
    const FPoint current = incoming_->endPoint();
    for (EditorSegment *segment : newSegments_) segment->show();
    if (newLabel_) {
        newLabel_->setComponent(labelSegment_);
        // undo emptied the label's text, so the text kept by extendIncoming is put back.
        newLabel_->setText(labelText_);
    }
    vertex_->hide();
    outgoing_->hide();
    // The hidden outgoing flow still knows its target, so no field is needed for it.
    incoming_->connectTo(outgoing_->toComponent(), endPoint_);
    incomingAfter_->restore();
    endPoint_ = current;
}

}  // namespace pim
