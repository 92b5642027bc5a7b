/*
 * Draws and edits one stretch of a connector's line, which runs from this segment's vertex to that
 * of the next shown segment, or to the connector's end. vertex_ is the wanted start; lineVertex_
 * points to the drawn point in the connector's line, which may be clipped to a node's border, and
 * is null while the segment is hidden. show and hide insert and remove that point, and refresh
 * moves it and clips the line's ends. Connectors attached to the stretch travel with it once live_
 * is set, which show does at its end.
 */
#include "diagram/components/editorsegment.h"

#include "diagram/components/compcollection.h"
#include "diagram/components/core/compknowledgedb.h"
#include "diagram/components/editorconnector.h"
#include "diagram/components/editorlabel.h"
#include "diagram/components/egraphnode.h"
#include "diagram/image/figraphcomponent.h"
#include "graphics/flinesegment.h"
#include "graphics/grlabeledline.h"
#include "graphics/grvertexselection.h"

#include <cmath>

namespace pim {

namespace {

const String vertexType = "Vertex";

EditorSegment *asSegment(FISegment *segment)
{
    return rttiCast<EditorSegment>(segment);
}

FPoint scaled(const FPoint &vector, float factor)
{
    return FPoint(vector.x * factor, vector.y * factor);
}

bool isFinite(const FPoint &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Where the line from the end toward the other point leaves the component: only the borders of
// graph nodes clip; on a segment the end is where the line starts. Not finite: the end itself.
FPoint clippedAt(EditorComponent *component, const FPoint &end, const FPoint &toward)
{
    if (!rttiCast<EGraphNode>(component)) return end;
    const FPoint clipped = component->attachPoint(toward);
    return isFinite(clipped) ? clipped : end;
}

// The connectors whose one end lies on the record, as the editor's; copied, since moving an
// end may change the record's list.
std::vector<EditorConnector *> editorConnectors(const VtList<FIConnector> &connectors)
{
    std::vector<EditorConnector *> found;
    for (FIConnector *connector : connectors)
        if (auto *editor = rttiCast<EditorConnector>(connector)) found.push_back(editor);
    return found;
}

}  // namespace

EditorSegment::EditorSegment(FIFileInfo *image, const String &type, const FPoint &vertex, EditorConnector *connector,
                             EditorSegment *after)
    : EditorComponent(CompKnowledgeDB::findCompFact(vertexType)), FISegment(image, type, connector, after),
      vertex_(vertex), live_(1)
{}

// live_ starts at 0, so the first show leaves attached ends where they are; a new segment starts
// at 1 and carries them.
EditorSegment::EditorSegment(FIFileInfo *image, const Segment &segment, int copy)
    : EditorComponent(CompKnowledgeDB::findCompFact(vertexType)), FISegment(image, segment, copy),
      vertex_(startX(), startY()), live_(0)
{}

// While its connector lives (it deletes its segments after its own part is gone), a shown
// segment takes its vertex, and the line its label, with it.
EditorSegment::~EditorSegment()
{
    // The base destructor frees the selection but does not take the segment off the selection
    // list, so that is done here.
    deselect();
    EditorConnector *owner = connector();
    if (!owner) return;
    for (FILabel *label : labels())
        if (owner->line()->label() == dynamic_cast<EditorLabel *>(label)) owner->line()->setLabel(nullptr);
    if (lineVertex_) owner->line()->removePoint(lineVertex_);
}

void *EditorSegment::castTo(const std::type_info &type)
{
    if (type == typeid(EditorSegment)) return this;
    return RTTI::uniqueCast(type, EditorComponent::castTo(type), FISegment::castTo(type));
}

EditorConnector *EditorSegment::connector() const
{
    return rttiCast<EditorConnector>(FISegment::connector());
}

// Hidden segments are passed over: with A shown, B hidden and C after them, C's previous is A.
EditorSegment *EditorSegment::previous() const
{
    EditorSegment *segment = asSegment(FISegment::previous());
    while (segment && !segment->shown()) segment = asSegment(segment->FISegment::previous());
    return segment;
}

EditorSegment *EditorSegment::next() const
{
    EditorSegment *segment = asSegment(FISegment::next());
    while (segment && !segment->shown()) segment = asSegment(segment->FISegment::next());
    return segment;
}

FPoint EditorSegment::endPoint() const
{
    const EditorSegment *following = next();
    return following ? following->vertex_ : connector()->endPoint();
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
    // The third shown segment has two before it: 2 - 1 + 1 = 2. Hidden, it gives 1, the stretch
    // that then runs past it.
    return before - 1 + (shown() ? 1 : 0);
}

void EditorSegment::select()
{
    if (selection() || !previous() || !lineVertex_) return;
    // Must come before setSelection: it adds to the list only while there is no selection.
    EditorComponent::select();
    const CompCollection *collection = CompCollection::holding(this);
    setSelection(
        new GrVertexSelection(connector()->line(), lineVertex_, collection ? collection->handleBrush() : nullptr));
}

void EditorSegment::show()
{
    if (shown()) return;
    // Set first, so that the neighbours' previous and next already find this segment.
    setShown(1);
    EditorSegment *before = previous();
    lineVertex_ = connector()->line()->insertPointAfter(vertex_, before ? before->lineVertex_ : nullptr);
    if (selection()) selection()->show();
    if (hasLabels()) updateLabelLayout();
    refresh();
    if (before) {
        // The old length given is that of the new stretch, so ends on the previous segment keep
        // their distance from its start and only turn: 30 along stays 30 along.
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
    // From here on the previous segment's next skips this one, and its stretch ends at the
    // following vertex.
    setShown(0);
    FPoint *removed = lineVertex_;
    lineVertex_ = nullptr;
    connector()->line()->removePoint(removed);
    if (before) handOverAttachments(before, c, b);
    refresh();
}

void EditorSegment::handOverAttachments(EditorSegment *before, float c, float b)
{
    // Clips the straightened line without carrying: the attached ends still lie on the old bend
    // and are placed below.
    before->refreshCarrying(false);
    const float u = c + b;
    if (u <= 0) {  // a degenerate stretch: the ends stay where they are, now on the previous one
        for (EditorConnector *ending : editorConnectors(connectorsTo())) ending->connectTo(before, ending->endPoint());
        for (EditorConnector *starting : editorConnectors(connectorsFrom()))
            starting->connectFrom(before, starting->startPoint());
        return;
    }
    const FPoint start = *before->lineVertex_;
    const FPoint end = *before->endVertex();
    const FPoint vector = end - start;
    // With c 30 and b 10, u is 40: an end 15 from the start goes to 15/40 of the straight line,
    // one 4 before the end to 36/40. The removed vertex itself comes to 30/40 from either side.
    auto fromStart = [&](const FPoint &point) { return start + scaled(vector, point.distance(start) / u); };
    auto fromEnd = [&](const FPoint &point) { return end - scaled(vector, point.distance(end) / u); };
    // The previous segment's own ends go first; after connectTo the others are attached to it too
    // and would be scaled twice.
    for (EditorConnector *ending : editorConnectors(before->connectorsTo()))
        ending->setEndPoint(fromStart(ending->endPoint()));
    for (EditorConnector *ending : editorConnectors(connectorsTo()))
        ending->connectTo(before, fromEnd(ending->endPoint()));
    for (EditorConnector *starting : editorConnectors(before->connectorsFrom()))
        starting->setStartPoint(fromStart(starting->startPoint()));
    for (EditorConnector *starting : editorConnectors(connectorsFrom()))
        starting->connectFrom(before, fromEnd(starting->startPoint()));
}

void EditorSegment::splitAttachments(EditorSegment *inserted)
{
    const FPoint start = vertex_;
    // This is the end of the undivided stretch only while the inserted segment is not yet shown;
    // afterwards it would be the new vertex.
    const FPoint end = endPoint();
    const FPoint split = inserted->vertex_;
    const float toSplit = start.distance(split);
    const float beyondSplit = end.distance(split);
    if (!labels().isEmpty() && toSplit < beyondSplit) labels().first()->setComponent(inserted);
    const float length = end.distance(start);
    if (length <= 0) return;  // a degenerate segment: every end stays on it
    // An end at the share t of the length lies beyond the new vertex when |V - X| / t is less
    // than the length along both parts.
    auto liesBeyond = [&](const FPoint &point) {
        const float t = point.distance(start) / length;
        // With parts of 30 and 70, an end at t 0.5 gives 60 < 100 and goes to the new segment; at
        // 0.2 it gives 150 and stays. The test of t keeps an end on the start from dividing by
        // zero.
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
    // Clearing live_ is how refresh is told not to carry. With carry set the present value counts,
    // so a segment not yet live still carries nothing.
    if (!carry) live_ = 0;
    refresh();
    live_ = wasLive;
}

// Order matters: the old start and length are read before a point moves, then the line's points
// are placed, and after that the attached connectors follow by their old shares. A hidden segment
// has no start point, so its end vertex stands in.
void EditorSegment::refresh()
{
    EditorConnector *owner = connector();
    GrLabeledLine *line = owner->line();
    const FPoint old = shown() ? *lineVertex_ : *endVertex();
    const float oldLength = old.distance(*endVertex());
    bool startChanged = false;
    if (shown()) {
        const FPoint start = clippedStart();
        if (start != old) {
            line->movePoint(lineVertex_, start);
            startChanged = true;
        }
    }
    EditorSegment *before = previous();
    EditorSegment *after = next();
    // A middle segment leaves its end to the next one, whose vertex it is. The last segment clips
    // its end at the target; a first one that is not live also places its end, and that of the
    // last segment if it comes next.
    if ((!before && !live_) || !after) {
        line->movePoint(endVertex(), clippedEnd());
        if (after && after == owner->lastSegment()) line->movePoint(after->endVertex(), after->clippedEnd());
    }
    if (!before || !after) owner->lineChanged();
    if (live_) {
        if (shown()) carryAttachments(old, oldLength);
        if (shown() && !before && after && *endVertex() != clippedEnd()) after->refresh();
    }
    // The previous stretch ends at this vertex and has changed too: its attached ends follow, and
    // if it is the first, its start is clipped anew for the new direction.
    if (startChanged && before) {
        if (live_) before->carryAttachments(*before->lineVertex_, before->vertex_.distance(old));
        if (before == owner->firstSegment()) before->refreshCarrying(live_ != 0);
    }
}

void EditorSegment::carryAttachments(const FPoint &oldStart, float oldLength)
{
    // Moving an attached connector may move ends that lead back here; the flag ends that circle.
    if (carrying_) return;
    carrying_ = true;
    const FPoint start = lineVertex_ ? *lineVertex_ : vertex_;
    const FPoint vector = *endVertex() - start;
    auto carried = [&](const FPoint &point) {
        // An end 10 along an old length of 40 has the share 0.25 and lands 20 along a new one of
        // 80. Without an old length the middle is taken.
        const float share = oldLength > 0 ? point.distance(oldStart) / oldLength : 0.5f;
        return start + scaled(vector, share);
    };
    for (EditorConnector *ending : editorConnectors(connectorsTo()))
        if (ending->shown()) ending->setEndPoint(carried(ending->endPoint()));
    for (EditorConnector *starting : editorConnectors(connectorsFrom()))
        if (starting->shown()) starting->setStartPoint(carried(starting->startPoint()));
    carrying_ = false;
}

FPoint EditorSegment::clippedStart() const
{
    EditorConnector *owner = connector();
    EditorComponent *from = owner->fromComponent();
    if (previous() || !from) return vertex_;
    return clippedAt(from, vertex_, endPoint());
}

FPoint EditorSegment::clippedEnd() const
{
    EditorConnector *owner = connector();
    EditorComponent *to = owner->toComponent();
    if (next() || !to) return endPoint();
    const EditorSegment *before = previous();
    // When this segment is hidden, the line reaches the end from the previous vertex, so the
    // border is cut from there.
    const FPoint near = shown() || !before ? vertex_ : before->vertex_;
    return clippedAt(to, endPoint(), near);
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
    // For points on a stretch of 100, the start part lies below 25 and the end part above 75.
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
    // The unclipped vertex is stored, so the record does not depend on a node's border.
    setStart(vertex_.x, vertex_.y);
}

void EditorSegment::addMissingLabels()
{
    EditorConnector *owner = connector();
    if (!owner) return;
    const EditorSegment *carrier = owner->labelledSegment();
    // One segment gets the labels: the present carrier, or the head segment when there is none.
    // The others return here, so bends do not multiply labels.
    if (this != (carrier ? carrier : owner->headSegment())) return;
    CompCollection *collection = CompCollection::holding(this);
    if (!collection) return;
    for (const LabelFact *fact : owner->fact()->labelFacts.inOrder())
        if (fact->onSegment && !findLabel(fact->type)) collection->newLabel(this, fact);
}

void EditorSegment::addLabel(FILabel *label)
{
    // The layout takes labels().first() and not the argument, so the label must be in the list
    // already.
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
    if (CompCollection *collection = CompCollection::holding(this)) collection->selectedSegments().append(this);
}

void EditorSegment::removeFromSelectionList()
{
    if (CompCollection *collection = CompCollection::holding(this)) collection->selectedSegments().remove(this);
}

void EditorSegment::copyStoredLabel(EditorSegment *stored)
{
    if (stored->labels().isEmpty() || stored->labels().first()->value().isEmpty()) return;
    // The label has to be on this segment before the copy, since copyLabelTexts writes to own
    // labels and creates none.
    if (EditorSegment *carrier = connector()->labelledSegment(); carrier && carrier != this)
        carrier->labels().first()->setComponent(this);
    copyLabelTexts(stored);
}

}  // namespace pim
