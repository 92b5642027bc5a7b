/*
 * Cuts one flow into two at a hit bend and keeps what is needed to reverse that. split() makes the
 * vertex node and the new connector, records the old flow's attachments, moves the tail over,
 * reties both ends and records the new flow's attachments. undo() and redo() make nothing: they
 * show and hide, retie the old connector's end, switch the label text and replay the records.
 */
#include "diagram/editor/commands/connectors/splitconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commands/labeldetail.h"
#include "diagram/editor/editorarea.h"

namespace pim {

// The connectors are walked from copied lists, because retying one changes the segment's own list.
// The connected nodes are taken by index from the back, so that one leaving the list shifts none
// still to come.
void moveAttachments(EditorSegment *from, EditorSegment *to)
{
    const std::vector<EditorConnector *> ending = editorConnectors(from->connectorsTo());
    for (auto at = ending.rbegin(); at != ending.rend(); ++at) (*at)->connectTo(to, (*at)->endPoint());
    const std::vector<EditorConnector *> starting = editorConnectors(from->connectorsFrom());
    for (auto at = starting.rbegin(); at != starting.rend(); ++at) (*at)->connectFrom(to, (*at)->startPoint());
    const VtList<FIConnectedNode> &nodes = from->connectedNodes();
    for (int i = nodes.count() - 1; i >= 0; --i) nodes[i]->setComponent(to);
}

int SplitConnector::split()
{
    EditorSegment *cut = area_->hitSegment();
    CompCollection *collection = area_->collection();
    // Only an inner vertex: the cut keeps at least the first segment on the old flow.
    if (!cut || !collection || !cut->connector() || cut == cut->connector()->firstSegment()) return -1;
    connector_ = cut->connector();
    // End point and target are read now, since connecting connector_ to the vertex below replaces
    // both.
    const FPoint end = connector_->endPoint();
    EditorComponent *endComponent = connector_->toComponent();
    const FPoint at = cut->vertex();
    EditorComponent *made = collection->newNode(connector_->fact() ? connector_->fact()->pairedType : String(), at);
    vertex_ = made ? rttiCast<EGraphNode>(made) : nullptr;
    if (!vertex_) {
        if (made) CompCollection::destroy(made);
        return -1;
    }
    vertex_->show();
    newConnector_ = collection->newConnector(connector_->type(), at, vertex_, nullptr);
    if (!newConnector_) {
        CompCollection::destroy(vertex_);
        vertex_ = nullptr;
        return -1;
    }
    // Ownership is handed over once both parts exist; until here a failure destroys by hand what
    // was made.
    ownWhileUndone(vertex_);
    ownWhileUndone(newConnector_);
    newConnector_->show();
    // Taken while the attachments still hang on the old segments; moveSegments() carries them off.
    before_ = std::make_unique<ConnSegmDetails>(connector_);
    moveSegments(cut);
    for (EditorSegment *segment : movedSegments_) segment->hide();
    newConnector_->connectTo(endComponent, end);
    connector_->connectTo(vertex_, at);
    after_ = std::make_unique<ConnSegmDetails>(newConnector_);
    restoreAttachments();
    for (EditorSegment *segment : movedSegments_) ownWhileDone(segment);
    return 0;
}

// With segments s0 to s3 and the cut at s2, s2 is matched with the first segment newConnector_
// came with and s3 with a new one placed after it, while s0 and s1 stay. The stored label is
// copied before the old text is emptied.
void SplitConnector::moveSegments(EditorSegment *cut)
{
    CompCollection *collection = area_->collection();
    EditorSegment *previous = nullptr;
    for (EditorSegment *segment = cut; segment; segment = segment->next()) {
        movedSegments_.append(segment);
        EditorSegment *copy =
            previous ? asSegment(collection->newSegment("Segment", segment->vertex(), newConnector_, previous))
                     : newConnector_->firstSegment();
        if (!copy) continue;
        copy->copyStoredLabel(segment);
        EditorLabel *label = segment->hasLabels() ? firstDrawnLabel(segment) : nullptr;
        if (label) {
            label_ = label;
            labelSegment_ = segment;
            labelText_ = label_->text();
            label_->setText(String());
        }
        copy->show();
        copy->setEndPoint(segment->endPoint());
        moveAttachments(segment, copy);
        previous = copy;
    }
}

// The order decides where things end up: before_ names the old segments, after_ the new ones, so
// after_ goes last.
void SplitConnector::restoreAttachments()
{
    FIComponent *owner = label_ ? label_->component() : nullptr;
    before_->restore();
    if (label_) label_->setComponent(owner);
    after_->restore();
}

void SplitConnector::undo()
{
    for (EditorSegment *segment : movedSegments_) segment->show();
    // The hidden new flow keeps the original target and end point, so undo reads them from there.
    connector_->connectTo(newConnector_->toComponent(), newConnector_->endPoint());
    vertex_->hide();
    newConnector_->hide();
    if (label_) {
        label_->setText(labelText_);
        label_->setComponent(labelSegment_);
    }
    before_->restore();
}

void SplitConnector::redo()
{
    vertex_->show();
    newConnector_->show();
    connector_->connectTo(vertex_, vertex_->center());
    for (EditorSegment *segment : movedSegments_) segment->hide();
    if (label_) label_->setText(String());
    restoreAttachments();
}

}  // namespace pim
