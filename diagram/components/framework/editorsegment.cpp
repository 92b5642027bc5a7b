#include "diagram/components/framework/editorsegment.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/edsegmnode.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grvertexselection.h"

namespace pim {

namespace {

const String vertexType = "Vertex";

FPoint scaled(const FPoint &vector, float factor)
{
    return FPoint(vector.x * factor, vector.y * factor);
}

// Where the line from the end toward the other point leaves the node: only the borders of graph
// nodes clip (null: a segment or a free end, where the line starts). Not finite: the end itself.
FPoint clippedAt(EGraphNode *node, const FPoint &end, const FPoint &toward)
{
    if (!node) return end;
    const FPoint clipped = node->attachPoint(toward);
    return isFinite(clipped) ? clipped : end;
}

// The segment nodes on the record; copied, since handing a node over changes the list.
std::vector<EdSegmNode *> segmentNodes(const VtList<FIConnectedNode> &nodes)
{
    std::vector<EdSegmNode *> found;
    for (FIConnectedNode *node : nodes)
        if (auto *onSegment = rttiCast<EdSegmNode>(node)) found.push_back(onSegment);
    return found;
}

}  // namespace

// The record joined its connector's chain before it was an editor's segment: the connector's
// readers of the chain take it again.
EditorSegment::EditorSegment(FIFileInfo *image, const String &type, const FPoint &vertex, EditorConnector *connector,
                             EditorSegment *after)
    : FISegment(image, type, connector, after), EditorComponent(CompKnowledgeDB::findCompFact(vertexType)),
      vertex_(vertex), live_(1)
{
    noteChainChange();
}

EditorSegment::EditorSegment(FIFileInfo *image, const Segment &segment, int copy)
    : FISegment(image, segment, copy), EditorComponent(CompKnowledgeDB::findCompFact(vertexType)),
      vertex_(startX(), startY()), live_(0)
{
    noteChainChange();
}

// While its connector lives (it deletes its segments after its own part is gone), a shown
// segment takes its vertex, and the line its label, with it.
EditorSegment::~EditorSegment()
{
    deselect();
    EditorConnector *owner = connector();
    if (!owner) return;
    for (FILabel *label : labels())
        if (owner->line()->label() == dynamic_cast<EditorLabel *>(label)) owner->line()->setLabel(nullptr);
    if (lineVertex_) owner->line()->removePoint(lineVertex_);
}

void *EditorSegment::castTo(const std::type_info &type)
{
    if (isClass<EditorSegment>(type)) return this;
    // The bases share only the virtual RTTI part, so the first part found is the only one.
    if (void *found = EditorComponent::castTo(type)) return found;
    return FISegment::castTo(type);
}

EditorConnector *EditorSegment::connector() const
{
    return connector_(FISegment::connector());
}

EditorSegment *EditorSegment::shownBefore() const
{
    EditorSegment *segment = asSegment(FISegment::previous());
    while (segment && !segment->shown()) segment = asSegment(segment->FISegment::previous());
    return segment;
}

EditorSegment *EditorSegment::shownAfter() const
{
    EditorSegment *segment = asSegment(FISegment::next());
    while (segment && !segment->shown()) segment = asSegment(segment->FISegment::next());
    return segment;
}

FPoint EditorSegment::endPoint() const
{
    // The connector is only asked when no segment follows: a layout asks every connector end
    // at a node whether its segment is level or upright, each through here.
    const EditorSegment *following = next();
    return endPoint(following ? nullptr : connector(), following);
}

FPoint EditorSegment::endPoint(EditorConnector *owner, const EditorSegment *after) const
{
    return after ? after->vertex_ : owner->endPoint();
}

FPoint *EditorSegment::endVertex() const
{
    const EditorSegment *following = next();
    return following ? following->lineVertex_ : connector()->endVertex();
}

int EditorSegment::lineIndex() const
{
    int before = 0;
    for (const EditorSegment *segment = previous(); segment; segment = segment->previous()) ++before;
    return before - 1 + (shown() ? 1 : 0);
}

void EditorSegment::noteChainChange()
{
    if (FIConnector *owner = FISegment::connector()) owner->noteSegmentChange();
}

void EditorSegment::setShown(int shown)
{
    EditorComponent::setShown(shown);
    noteChainChange();
}

// A segment of a hidden line (an undone drawing, a deleted or split-off connector kept for undo)
// keeps its own shown state, the line's shape for a redo, but is no part of the diagram to select.
void EditorSegment::select()
{
    if (selection() || !previous() || !lineVertex_ || !connector()->shown()) return;
    EditorComponent::select();
    setSelection(new GrVertexSelection(connector()->line(), lineVertex_, handleBrush()));
}

void EditorSegment::show()
{
    if (shown()) return;
    setShown(1);
    EditorSegment *before = previous();
    lineVertex_ = connector()->line()->insertPointAfter(vertex_, before ? before->lineVertex_ : nullptr);
    if (selection()) selection()->show();
    if (hasLabels()) updateLabelLayout();
    refresh();
    if (before) {
        if (live_) before->carryAttachments(*before->lineVertex_, before->lineVertex_->distance(*lineVertex_));
        if (before == connector()->firstSegment()) before->refreshCarrying(live_ != 0);
    }
    live_ = 1;
}

void EditorSegment::hide()
{
    if (!shown()) return;
    EditorSegment *before = previous();
    float c = 0, b = 0;
    if (before) {
        c = before->vertex_.distance(vertex_);
        b = vertex_.distance(endPoint());
        if (!labels().isEmpty()) labels().first()->setComponent(before);
    }
    if (selection()) selection()->hide();
    setShown(0);
    FPoint *removed = lineVertex_;
    lineVertex_ = nullptr;
    connector()->line()->removePoint(removed);
    if (before) handOverAttachments(before, c, b);
    refresh();
}

void EditorSegment::handOverAttachments(EditorSegment *before, float c, float b)
{
    before->refreshCarrying(false);
    const float u = c + b;
    // Over a degenerate stretch every attachment stays where it is, now on the previous one.
    auto share = [u](float length, float otherwise) { return u > 0 ? length / u : otherwise; };
    const FPoint start = *before->lineVertex_;
    const FPoint end = *before->endVertex();
    const FPoint vector = end - start;
    auto fromStart = [&](const FPoint &point) { return start + scaled(vector, share(point.distance(start), 0)); };
    auto fromEnd = [&](const FPoint &point) { return end - scaled(vector, share(point.distance(end), 0)); };
    for (EditorConnector *ending : editorConnectors(before->connectorsTo()))
        if (u > 0) ending->setEndPoint(fromStart(ending->endPoint()));
    for (EditorConnector *ending : editorConnectors(connectorsTo()))
        ending->connectTo(before, u > 0 ? fromEnd(ending->endPoint()) : ending->endPoint());
    for (EditorConnector *starting : editorConnectors(before->connectorsFrom()))
        if (u > 0) starting->setStartPoint(fromStart(starting->startPoint()));
    for (EditorConnector *starting : editorConnectors(connectorsFrom()))
        starting->connectFrom(before, u > 0 ? fromEnd(starting->startPoint()) : starting->startPoint());
    for (EdSegmNode *node : segmentNodes(before->connectedNodes())) {
        node->setAlong(share(node->along() * c, node->along()));
        node->followOwner();
    }
    for (EdSegmNode *node : segmentNodes(connectedNodes())) {
        node->setComponent(before);
        node->setAlong(share(c + b * node->along(), node->along()));
        node->followOwner();
    }
}

void EditorSegment::splitAttachments(EditorSegment *inserted)
{
    const FPoint start = vertex_;
    const FPoint end = endPoint();
    const FPoint split = inserted->vertex_;
    const float toSplit = start.distance(split);
    const float beyondSplit = end.distance(split);
    if (!labels().isEmpty() && toSplit < beyondSplit) labels().first()->setComponent(inserted);
    // A node lies at its share of the path from the start through the new vertex to the end.
    for (EdSegmNode *node : segmentNodes(connectedNodes())) {
        const float along = (toSplit + beyondSplit) * node->along();
        if (toSplit < along) {
            node->setComponent(inserted);
            node->setAlong(beyondSplit > 0 ? (along - toSplit) / beyondSplit : 0);
        } else {
            node->setAlong(toSplit > 0 ? along / toSplit : 0);
        }
    }
    const float length = end.distance(start);
    if (length <= 0) return;  // a degenerate segment: every end stays on it
    // An end at the share t of the length lies beyond the new vertex when |V - X| / t is less
    // than the length along both parts.
    auto liesBeyond = [&](const FPoint &point) {
        const float t = point.distance(start) / length;
        return t > 0 && toSplit / t < toSplit + beyondSplit;
    };
    for (EditorConnector *ending : editorConnectors(connectorsTo()))
        if (liesBeyond(ending->endPoint())) ending->setTo(inserted);
    for (EditorConnector *starting : editorConnectors(connectorsFrom()))
        if (liesBeyond(starting->startPoint())) starting->setFrom(inserted);
}

void EditorSegment::refreshCarrying(bool carry)
{
    const int wasLive = live_;
    if (!carry) live_ = 0;
    refresh();
    live_ = wasLive;
}

// Every end move of a connector refreshes its last or first segment: the connector, the
// neighbours, the end vertex and the far point are looked up once here, for the clips that
// clippedStart and clippedEnd make.
void EditorSegment::refresh()
{
    EditorConnector *owner = connector();
    GrLabeledLine *line = owner->line();
    // Found once for the moves: what the line's points are set to changes none of them.
    EditorSegment *before = previous();
    EditorSegment *after = next();
    FPoint *end = after ? after->lineVertex_ : owner->endVertex();
    const FPoint old = shown() ? *lineVertex_ : *end;
    const FPoint oldEnd = *end;
    const FPoint start = shown() ? clippedStart(owner, before, after) : old;
    const bool startChanged = start != old;
    const bool endFollows = (!before && !live_) || !after;
    // Neither clip reads the line, so a segment whose both ends move moves them in one step.
    if (startChanged && endFollows)
        line->movePoints(lineVertex_, start, end, clippedEnd(owner, before, after));
    else if (startChanged)
        line->movePoint(lineVertex_, start);
    else if (endFollows)
        line->movePoint(end, clippedEnd(owner, before, after));
    if (endFollows && after && after == owner->lastSegment()) line->movePoint(after->endVertex(), after->clippedEnd());
    if (!before || !after) owner->lineChanged();
    if (live_) {
        if (shown() && hasAttachments()) carryAttachments(old, old.distance(oldEnd));
        if (shown() && !before && after && *endVertex() != clippedEnd()) after->refresh();
    }
    if (startChanged && before) {
        if (live_) before->carryAttachments(*before->lineVertex_, before->vertex_.distance(old));
        if (before == owner->firstSegment()) before->refreshCarrying(live_ != 0);
    }
}

void EditorSegment::carryAttachments(const FPoint &oldStart, float oldLength)
{
    if (carrying_ || !hasAttachments()) return;
    carrying_ = true;
    const FPoint start = lineVertex_ ? *lineVertex_ : vertex_;
    const FPoint vector = *endVertex() - start;
    auto carried = [&](const FPoint &point) {
        const float share = oldLength > 0 ? point.distance(oldStart) / oldLength : 0.5f;
        return start + scaled(vector, share);
    };
    for (EditorConnector *ending : editorConnectors(connectorsTo()))
        if (ending->shown()) ending->setEndPoint(carried(ending->endPoint()));
    for (EditorConnector *starting : editorConnectors(connectorsFrom()))
        if (starting->shown()) starting->setStartPoint(carried(starting->startPoint()));
    if (!connectedNodes().isEmpty()) updateAttached();
    carrying_ = false;
}

bool EditorSegment::hasAttachments() const
{
    const ChangeCount changes = listChanges();
    if (bareAt_ == changes) return false;
    const bool has = !connectorsTo().isEmpty() || !connectorsFrom().isEmpty() || !connectedNodes().isEmpty();
    bareAt_ = has ? changes.other() : changes;
    return has;
}

FPoint EditorSegment::clippedStart() const
{
    return clippedStart(connector(), previous(), next());
}

FPoint EditorSegment::clippedEnd() const
{
    return clippedEnd(connector(), previous(), next());
}

FPoint EditorSegment::clippedStart(EditorConnector *owner, const EditorSegment *before,
                                   const EditorSegment *after) const
{
    if (before) return vertex_;
    return clippedAt(owner->fromNode(), vertex_, endPoint(owner, after));
}

FPoint EditorSegment::clippedEnd(EditorConnector *owner, const EditorSegment *before, const EditorSegment *after) const
{
    EGraphNode *to = owner->toNode();
    if (after || !to) return endPoint(owner, after);
    const FPoint near = shown() || !before ? vertex_ : before->vertex_;
    return clippedAt(to, endPoint(owner, after), near);
}

void EditorSegment::othersMayTakeIn()
{
    if (EditorConnector *owner = connector()) owner->regionChanged();
}

int EditorSegment::contains(const FPoint &point)
{
    if (!lineVertex_) return 0;
    const GrLabeledLine *line = connector()->line();
    const int index = const_cast<GrLabeledLine *>(line)->segmentAt(point);
    return index >= 0 && line->point(index) == lineVertex_ ? 1 : 0;
}

int EditorSegment::partAt(const FPoint &point)
{
    const float toEnd = endVertex()->distance(point);
    const float toStart = (lineVertex_ ? *lineVertex_ : vertex_).distance(point);
    if (3 * toStart < toEnd) return 0;
    if (toStart > 3 * toEnd) return 2;
    return 1;
}

void EditorSegment::setStartPoint(const FPoint &point)
{
    vertex_ = point;
    if (shown()) refresh();
}

void EditorSegment::setEndPoint(const FPoint &point)
{
    if (EditorSegment *following = next())
        following->setStartPoint(point);
    else
        connector()->setEndPoint(point);
}

FPoint EditorSegment::connectionPoint(const FPoint &wanted, int)
{
    if (!lineVertex_) return wanted;
    const FPoint start = *lineVertex_;
    const FPoint end = *endVertex();
    if (start == end) return start;
    const FPoint nearest = FLineSegment(start, end).nearestPoint(wanted);
    return isFinite(nearest) ? nearest : start;
}

bool EditorSegment::isHorizontal() const
{
    return nearlyEqual(endPoint().y, vertex_.y, geometryTolerance);
}

bool EditorSegment::isVertical() const
{
    return nearlyEqual(endPoint().x, vertex_.x, geometryTolerance);
}

void EditorSegment::commit()
{
    commitLabels();
    setStart(vertex_.x, vertex_.y);
}

void EditorSegment::addMissingLabels()
{
    EditorConnector *owner = connector();
    if (!owner) return;
    const EditorSegment *carrier = owner->labelledSegment();
    if (this != (carrier ? carrier : owner->headSegment())) return;
    CompCollection *labels = collection();
    if (!labels) return;
    for (const LabelFact *fact : owner->fact()->labelFacts.inOrder())
        if (fact->onSegment && !findLabel(fact->type)) labels->newLabel(this, fact);
}

void EditorSegment::addLabel(FILabel *label)
{
    updateLabelLayout();
    if (EditorConnector *owner = connector()) static_cast<EditorComponent *>(owner)->addLabel(label);
}

void EditorSegment::updateLabelLayout()
{
    if (!shown() || labels().isEmpty()) return;
    auto *label = dynamic_cast<EditorLabel *>(labels().first());
    if (!label) return;
    EditorConnector *owner = connector();
    owner->line()->setLabelSegment(lineIndex());
    owner->line()->setLabel(label);
    if (owner->shown()) label->GrText::show();
}

FILabel *EditorSegment::primaryLabel(FILabel *given)
{
    if (given || labels().isEmpty()) return connector()->primaryLabel(nullptr);
    return labels().first();
}

FILabel *EditorSegment::secondaryLabel(FILabel *given)
{
    if (given || labels().isEmpty()) return connector()->secondaryLabel(nullptr);
    return labels().first();
}

void EditorSegment::addToSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedSegments().append(this);
}

void EditorSegment::removeFromSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedSegments().remove(this);
}

void EditorSegment::copyStoredLabel(EditorSegment *stored)
{
    if (stored->labels().isEmpty() || stored->labels().first()->value().isEmpty()) return;
    if (EditorSegment *carrier = connector()->labelledSegment(); carrier && carrier != this)
        carrier->labels().first()->setComponent(this);
    copyLabelTexts(stored);
}

}  // namespace pim
