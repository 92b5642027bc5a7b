/*
 * Keeps a connector's record, its chain of segments and the drawn poly-line in step while it is
 * created, loaded, edited, dragged and stored. setStartPoint() and setEndPoint() first ask the
 * component at that end for its connection point, then pass the result to the first shown segment
 * or to endPoint_. Loops over FISegment::next() cover the whole chain, hidden segments included,
 * while shownSegments() gives just those that shape the line. The outermost shown segments are
 * cached against the chain's change count. A group move runs initDrag() once, then dragTo() for
 * each step.
 */
#include "diagram/components/framework/editorconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/hitregion.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/grlinesymbol.h"

namespace pim {

namespace {

// Type given to the first segment of a newly made connector; a stored connector gets its segments
// by loading instead.
const String newSegmentType = "Segment";

// Null passes through as null, which the record takes as a free end.
FIGraphComponent *recordOf(EditorComponent *component)
{
    return component ? component->fiGraphComponent() : nullptr;
}

// A fixed end on a component of attach mode 1 sits at its centre and cannot slide.
bool isCentred(EditorComponent *component)
{
    const auto *node = rttiCast<EGraphNode>(component);
    return node && node->attachMode() == NodeConoFact::atCentre;
}

}  // namespace

// Both ends are derived from the same start point, so with two free ends the line begins with zero
// length. The initialisers use the parameter line, not line_: members are initialised in
// declaration order, and line_ comes after endVertex_.
EditorConnector::EditorConnector(CompCollection *collection, const CompFact *fact, GrLabeledLine *line,
                                 const FPoint &start, EditorComponent *from, EditorComponent *to)
    : FIConnector(collection, fact->type, recordOf(from), recordOf(to)), EditorComponent(fact),
      endPoint_(to ? to->connectionPoint(start, 1) : start), endVertex_(line->appendPoint(endPoint_)), line_(line)
{
    const FPoint first = from ? from->connectionPoint(start, 0) : start;
    auto *segment = asSegment(collection->newSegment(newSegmentType, first, this, nullptr));
    // Must be shown before anyone asks for the start: startPoint() and setStartPoint() work on the
    // first shown segment.
    segment->show();
    dragPoint_ = previousDragPoint_ = first;
    line_->watchRegion(this);
}

// endX() and endY() can be read here because the FIConnector base is built before the members.
// Until segments are loaded and shown, startPoint() falls back to this end point.
EditorConnector::EditorConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact,
                                 GrLabeledLine *line)
    : FIConnector(image, connector, copy), EditorComponent(fact), endPoint_(endX(), endY()),
      endVertex_(line->appendPoint(endPoint_)), line_(line)
{
    line_->watchRegion(this);
}

// The line lets go of the segment label it draws: the label belongs to its segment.
EditorConnector::~EditorConnector()
{
    // Comes first because the selection made in select() was built on line_, which is deleted
    // below. Virtual calls made from here also still reach this class's overrides, which they
    // would not from a base destructor.
    deselect();
    line_->setLabel(nullptr);
    delete line_;
}

void *EditorConnector::castTo(const std::type_info &type)
{
    if (isClass<EditorConnector>(type)) return this;
    // The bases share only the virtual RTTI part, so the first part found is the only one.
    if (void *found = EditorComponent::castTo(type)) return found;
    return FIConnector::castTo(type);
}

void EditorConnector::select()
{
    // A second call must not replace the existing GrLineSelection or run the base step again.
    if (selection()) return;
    EditorComponent::select();
    setSelection(new GrLineSelection(line_, handleBrush()));
}

void EditorConnector::show()
{
    setShown(1);
    line_->show();
    showLabels();
}

void EditorConnector::hide()
{
    // The segments keep their own shown state, which is the line's shape: a selected one would
    // stay on the selection list of a line no one sees, for the next operation on the selection.
    for (EditorSegment *segment : shownSegments()) segment->deselect();
    setShown(0);
    line_->hide();
    hideLabels();
}

void EditorConnector::draw()
{
    if (!shown()) return;
    // Painting order matters: the symbols go over the line, and the labels over both. Either
    // symbol may be null.
    line_->draw();
    if (line_->startSymbol()) line_->startSymbol()->draw();
    if (line_->endSymbol()) line_->endSymbol()->draw();
    drawLabels();
    for (EditorSegment *segment : shownSegments()) segment->drawLabels();
}

int EditorConnector::contains(const FPoint &point)
{
    return shown() && line_->contains(point) ? 1 : 0;
}

void EditorConnector::addHitRegion(HitRegion &region)
{
    const VtList<FPoint> &points = line_->points();
    // Each pair of neighbouring points gives one stretch, so 3 points add 0-1 and 1-2; a line with
    // just its end point adds none.
    for (int i = 1; i < points.count(); ++i) region.addLine(*points[i - 1], *points[i], GrZigZagLine::hitDistance);
    EditorComponent::addHitRegion(region);
    for (EditorSegment *segment : shownSegments())
        for (EditorLabel *text : segment->texts()) region.add(text->hitBox());
}

// What a connector's end meets may take in the line's symbol there (a rake's triangle) or its
// end point (a text of a sequence diagram).
void EditorConnector::othersMayTakeIn()
{
    if (EditorComponent *from = fromComponent()) from->regionChanged();
    if (EditorComponent *to = toComponent()) to->regionChanged();
}

int EditorConnector::hasLabels()
{
    return hasSegmentLabels() || EditorComponent::hasLabels() ? 1 : 0;
}

FILabel *EditorConnector::labelAt(const FPoint &point)
{
    if (FILabel *label = segmentLabelAt(point)) return label;
    return EditorComponent::labelAt(point);
}

void EditorConnector::collectAttached(std::set<EditorConnector *> &connectors, std::set<EditorCoNode *> &nodes)
{
    for (EditorSegment *segment : shownSegments()) segment->collectAttached(connectors, nodes);
}

void EditorConnector::commit()
{
    commitLabels();
    // endPoint_ is the working copy of the end, read from the record on loading; here it is handed
    // back.
    setEnd(endPoint_.x, endPoint_.y);
    for (EditorSegment *segment = headSegment(); segment; segment = asSegment(segment->FISegment::next()))
        segment->commit();
}

// Stored points that are not finite are left out: such an end takes the last sound vertex, such
// a vertex the one before it (the first one the end), so that the next commit writes sound ones.
void EditorConnector::prepare()
{
    // There is no break in the loop, so the last finite vertex wins, and (0, 0) remains if there
    // is none. With vertices (10, 10), NaN, (40, 20) and a NaN end, the end becomes (40, 20), and
    // the second vertex is then given (10, 10). The line holds its own copy of the end, hence
    // movePoint().
    if (!isFinite(endPoint_)) {
        endPoint_ = FPoint(0, 0);
        for (EditorSegment *segment = headSegment(); segment; segment = asSegment(segment->FISegment::next()))
            if (isFinite(segment->vertex())) endPoint_ = segment->vertex();
        line_->movePoint(endVertex_, endPoint_);
    }
    FPoint before = endPoint_;
    for (EditorSegment *segment = headSegment(); segment; segment = asSegment(segment->FISegment::next())) {
        if (!isFinite(segment->vertex())) segment->setStartPoint(before);
        // Read after the repair, so that several bad vertices in a row are each given a finite
        // point.
        before = segment->vertex();
        segment->prepare();
        segment->show();
    }
    EditorComponent::prepare();
}

FILabel *EditorConnector::primaryLabel(FILabel *)
{
    return segmentLabelAt(FPoint());
}

FILabel *EditorConnector::secondaryLabel(FILabel *)
{
    return segmentLabelAt(FPoint());
}

void EditorConnector::addToSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedConnectors().append(this);
}

void EditorConnector::removeFromSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedConnectors().remove(this);
}

// Properties already present keep their value: if this one has a=1 and the other a=2 and b=3, the
// result is a=1 and b=3.
int EditorConnector::copyFrom(EditorConnector *other)
{
    copyLabelTexts(other);
    for (FIProperty *property : other->properties())
        if (!findProperty(property->name())) createProperty(property->name(), property->value());
    return 0;
}

FPoint EditorConnector::startPoint()
{
    const EditorSegment *first = firstSegment();
    return first ? first->vertex() : endPoint_;
}

// The record is changed first because setStartPoint() looks up fromComponent() and must clip at
// the new component, not the old one. connectTo() relies on the same order.
void EditorConnector::connectFrom(EditorComponent *component, const FPoint &point)
{
    setFrom(recordOf(component));
    setStartPoint(point);
}

void EditorConnector::connectTo(EditorComponent *component, const FPoint &point)
{
    setTo(recordOf(component));
    setEndPoint(point);
}

void EditorConnector::setStartPoint(const FPoint &point)
{
    EditorComponent *from = fromComponent();
    // The second argument of connectionPoint() tells the ends apart: 0 for the start, 1 for the
    // end.
    const FPoint start = from ? from->connectionPoint(point, 0) : point;
    if (EditorSegment *first = firstSegment()) first->setStartPoint(start);
}

void EditorConnector::setEndPoint(const FPoint &point)
{
    EditorComponent *to = toComponent();
    placeEndPoint(to ? to->connectionPoint(point, 1) : point);
}

void EditorConnector::placeEndPoint(const FPoint &point)
{
    // Stored before refresh(), so that the last segment finds the new end when it updates itself.
    endPoint_ = point;
    if (EditorSegment *last = lastSegment()) last->refresh();
}

// A graph node's component part is its node's: the casts every end move makes already.
EditorComponent *EditorConnector::fromComponent() const
{
    if (EGraphNode *node = fromNode()) return node;
    return fromComponent_(from());
}

EditorComponent *EditorConnector::toComponent() const
{
    if (EGraphNode *node = toNode()) return node;
    return toComponent_(to());
}

EditorSegment *EditorConnector::headSegment() const
{
    return asSegment(FIConnector::firstSegment());
}

EditorSegment *EditorConnector::tailSegment() const
{
    return asSegment(FIConnector::lastSegment());
}

// Scans inwards from both ends; both results are null when no segment is shown. The stored count
// is what firstSegment() and lastSegment() compare, so any change to the chain or to a segment's
// shown state has to change segmentChanges(), or they would return outdated pointers.
void EditorConnector::findShownSegments() const
{
    firstShown_ = headSegment();
    while (firstShown_ && !firstShown_->shown()) firstShown_ = asSegment(firstShown_->FISegment::next());
    lastShown_ = tailSegment();
    while (lastShown_ && !lastShown_->shown()) lastShown_ = asSegment(lastShown_->FISegment::previous());
    shownAt_ = segmentChanges();
}

std::vector<EditorSegment *> EditorConnector::shownSegments() const
{
    std::vector<EditorSegment *> shown;
    for (EditorSegment *segment = firstSegment(); segment; segment = segment->next()) shown.push_back(segment);
    return shown;
}

FPoint *EditorConnector::startVertex() const
{
    const EditorSegment *first = firstSegment();
    return first ? first->lineVertex() : nullptr;
}

// Stretch i of the line starts at the vertex of shown segment i, so the index carries over
// directly: 3 shown segments make 4 points and stretches 0 to 2. An index outside that range gives
// null.
EditorSegment *EditorConnector::segmentAt(const FPoint &point)
{
    const int index = line_->segmentAt(point);
    const std::vector<EditorSegment *> shown = shownSegments();
    return index >= 0 && index < int(shown.size()) ? shown[index] : nullptr;
}

EditorSegment *EditorConnector::segmentAtVertex(const FPoint &point)
{
    const FPoint *vertex = line_->vertexAt(point);
    if (!vertex) return nullptr;
    // Compares addresses, not coordinates, so two vertices at the same spot stay distinct. The end
    // vertex belongs to no segment and gives null.
    for (EditorSegment *segment : shownSegments())
        if (segment->lineVertex() == vertex) return segment;
    return nullptr;
}

EditorSegment *EditorConnector::labelledSegment() const
{
    // Hidden segments are searched too, so a label stays reachable when its segment is hidden.
    for (EditorSegment *segment = headSegment(); segment; segment = asSegment(segment->FISegment::next()))
        if (!segment->labels().isEmpty()) return segment;
    return nullptr;
}

FILabel *EditorConnector::segmentLabelAt(const FPoint &point)
{
    EditorSegment *segment = labelledSegment();
    return segment ? segment->labelAt(point) : nullptr;
}

void EditorConnector::moveLabelToSegmentAt(const FPoint &point)
{
    FILabel *label = segmentLabelAt(point);
    EditorSegment *target = segmentAt(point);
    // A label with text stays on its segment.
    if (label && target && label->value().isEmpty()) label->setComponent(target);
}

void EditorConnector::initDrag()
{
    dragPoint_ = previousDragPoint_ = startPoint();
}

// A segment counts as moving without a look at the sets, because dragTo() has already returned if
// neither it nor its connector is moved.
bool EditorConnector::movesWithGroup(EditorComponent *component, const MovedSets &moved)
{
    return !component || rttiCast<EditorSegment>(component) || moved.nodes.count(component) ||
           moved.connectedNodes.count(component);
}

// Works out one delta that both ends accept, then applies it to whatever the group does not move
// itself. The early returns leave previousDragPoint_ alone, so the skipped distance is still part
// of the next step's delta.
void EditorConnector::dragTo(const FPoint &point, const MovedSets &moved)
{
    dragPoint_ = point;
    FPoint delta = dragPoint_ - previousDragPoint_;
    EditorComponent *from = fromComponent();
    EditorComponent *to = toComponent();
    for (EditorComponent *end : {from, to}) {
        const auto *segment = rttiCast<EditorSegment>(end);
        if (segment && !moved.segments.count(const_cast<EditorSegment *>(segment)) &&
            !moved.connectors.count(segment->connector()))
            return;
    }
    const bool startFixed = !movesWithGroup(from, moved);
    const bool endFixed = !movesWithGroup(to, moved);
    if ((startFixed && isCentred(from)) || (endFixed && isCentred(to))) return;
    if (startFixed) delta = from->connectionPoint(dragPoint_, 0) - previousDragPoint_;
    // Say the previous point is (10, 10), the mouse is at (15, 12) and the end at (50, 10): the
    // wanted end is (55, 12). If the component answers (53, 10), delta shrinks to (3, 0) and
    // previousDragPoint_ becomes (13, 10), the distance really moved.
    if (endFixed) delta = to->connectionPoint(endPoint_ + delta, 1) - endPoint_;
    previousDragPoint_ = previousDragPoint_ + delta;
    // A fixed start is set from previousDragPoint_, which initDrag() placed on the start point. A
    // start whose component moves with the group is left to that component.
    if (startFixed)
        setStartPoint(previousDragPoint_);
    else if (!from)
        setStartPoint(startPoint() + delta);
    const std::vector<EditorSegment *> shown = shownSegments();
    // Starts at 1 because the first shown vertex is the start point, handled above.
    for (std::size_t i = 1; i < shown.size(); ++i) shown[i]->setStartPoint(shown[i]->vertex() + delta);
    if (endFixed || !to) setEndPoint(endPoint_ + delta);
}

// Records that are not editor connectors are skipped, so the result may be shorter than the list.
std::vector<EditorConnector *> editorConnectors(const VtList<FIConnector> &records)
{
    std::vector<EditorConnector *> found;
    found.reserve(std::size_t(records.count()));
    for (FIConnector *record : records)
        if (auto *connector = rttiCast<EditorConnector>(record)) found.push_back(connector);
    return found;
}

}  // namespace pim
