/*
 * Ties the records of a diagram's image to the components that draw them. Loading passes each
 * record to a load function that a diagram kind can override; prepareAll then completes, shows and
 * lays out the components, and commitAll writes their state back. Questions by index or by point
 * are answered from an order cache and two hit indexes, each stamped with the image's change count
 * and built again at the first question after that count moves, so an edit need not reset them
 * itself.
 */
#include "diagram/components/framework/compcollection.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/graph/fisegment.h"
#include "foundation/messages/exceptionhandler.h"
#include "repository/content/filechange.h"
#include "repository/content/itemchange.h"
#include "repository/interfaces.h"

#include <algorithm>

namespace pim {

namespace {

// The lists hold image records, so each is cast to its component first; a record that is no
// component is passed over.
template <class Record> void commitEach(const VtList<Record> &records)
{
    for (Record *record : records)
        if (auto *component = rttiCast<EditorComponent>(record)) component->commit();
}

// Joins the error and the null answer, so that a factory refuses in one statement.
EditorComponent *refuse(int message)
{
    ExceptionHandler::current()->raise(ERROR, message);
    return nullptr;
}

// The list is emptied before its components are deselected: each then finds itself absent
// instead of being searched for and shifted out, which made deselecting n components take n²
// steps. Components that a deselection selects come back into the list and go in the next
// round.
template <class Component> void deselectEach(VtList<Component> &selected)
{
    while (!selected.isEmpty()) {
        // The loop walks a copy, because deselect makes each component leave the member list while
        // the loop runs.
        VtList<Component> taken = selected;
        selected.clear();
        for (Component *component : taken) component->deselect();
    }
}

}  // namespace

CompCollection::CompCollection(const DisplayResources &resources) : resources_(resources) {}

CompCollection::~CompCollection()
{
    deselectAll();
}

void CompCollection::layoutAll()
{
    GrPicture::layoutAll();
    for (int i = 0; EditorComponent *component = componentAt(i); ++i) component->relayout();
}

EditorComponent *CompCollection::newNode(const String &, const FPoint &)
{
    return refuse(componentmessages::noNodes);
}

EditorConnector *CompCollection::newConnector(const String &, const FPoint &, EditorComponent *, EditorComponent *)
{
    refuse(componentmessages::noConnectors);
    return nullptr;
}

EditorComponent *CompCollection::newConnectedNode(const String &, const FPoint &, EditorComponent *)
{
    return refuse(componentmessages::noConnectedNodes);
}

FISegment *CompCollection::newSegment(const String &type, const FPoint &vertex, EditorConnector *connector,
                                      EditorSegment *after)
{
    auto *segment = new EditorSegment(this, type, vertex, connector, after);
    segment->addMissingLabels();
    return segment;
}

ORB_Sequence<Diagram> CompCollection::lockedFiles()
{
    ORB_Sequence<Diagram> files;
    files.elementAt(0, 1) = diagram();
    return files;
}

FISegment *CompCollection::loadSegment(const Segment &segment, int copy)
{
    return new EditorSegment(this, segment, copy);
}

FINode *CompCollection::loadNode(const Node &node, int copy)
{
    // The qualified call matters: this class's own newNode for a stored node hands straight back
    // to loadNode, so an unqualified call would never end. The two loaders below do the same for
    // their records.
    return FIGraph::newNode(node, copy);
}

FIConnector *CompCollection::loadConnector(const Connector &connector, int copy)
{
    return FIGraph::newConnector(connector, copy);
}

FIConnectedNode *CompCollection::loadConnectedNode(const ConnectedNode &node, int copy)
{
    return FIGraph::newConnectedNode(node, copy);
}

EditorComponent *CompCollection::findComponentAt(int index) const
{
    if (orderVersion_ != contentsVersion()) {
        // After a change any index may mean another record, so every slot is dropped and then
        // filled singly as it is asked for.
        order_.assign(componentCount(), nullptr);
        orderVersion_ = contentsVersion();
    }
    // Tested only after the cache was resized, since its size is then the current component count.
    if (index < 0 || index >= int(order_.size())) return nullptr;
    if (!order_[index]) order_[index] = recordAt(index);
    return order_[index];
}

// Takes the lengths of the earlier lists off the index. With 2 nodes, 3 connectors and 1 connected
// node, index 4 becomes 2 and answers the third connector; index 5 becomes 3, which is past the
// connectors, and answers the first connected node.
EditorComponent *CompCollection::recordAt(int index) const
{
    if (index < nodes().count()) return rttiCast<EditorComponent>(nodes()[index]);
    index -= nodes().count();
    if (index < connectors().count()) return rttiCast<EditorComponent>(connectors()[index]);
    return rttiCast<EditorComponent>(connectedNodes()[index - connectors().count()]);
}

// The segments' index is brought up to date with the components': the first hover over empty
// space after an open or a large edit pays for it with the hit test that found the components.
const std::vector<HitIndex::Candidate> &CompCollection::componentsAt(const FPoint &point)
{
    if (componentIndexOrder_ != contentsVersion()) orderComponentIndex();
    if (segmentIndexOrder_ != segmentsVersion()) orderSegmentIndex();
    segmentIndex_.update();
    return componentIndex_.at(point);
}

const std::vector<HitIndex::Candidate> &CompCollection::segmentsAt(const FPoint &point)
{
    // Repeated here because segmentsAt may be called without componentsAt having run first.
    if (segmentIndexOrder_ != segmentsVersion()) orderSegmentIndex();
    return segmentIndex_.at(point);
}

// The connected nodes that componentAt does not reach follow its order, as the hit test's walk
// over connectedNodes() meets them.
void CompCollection::orderComponentIndex()
{
    std::vector<EditorComponent *> order;
    // componentAt answers null for a record that is no component as well as past the end, so this
    // walk can stop early; walkedPlaces_ keeps how far it came.
    for (int i = 0; EditorComponent *component = componentAt(i); ++i) order.push_back(component);
    walkedPlaces_ = int(order.size());
    const int beforeConnected = nodes().count() + connectors().count();
    firstConnectedPlace_ = std::min(walkedPlaces_, beforeConnected);
    // Starts at the first connected node the walk missed. With 2 nodes, 3 connectors and 4
    // connected nodes, a full walk gives 9 places, and 9 - 5 = 4 leaves nothing to add. If the
    // walk stops at index 2, the start is 0 and all connected nodes follow from place 2, which is
    // then firstConnectedPlace_.
    for (int i = std::max(0, walkedPlaces_ - beforeConnected); i < connectedNodes().count(); ++i)
        if (auto *node = dynamic_cast<EditorComponent *>(connectedNodes()[i])) order.push_back(node);
    componentIndex_.setOrder(order);
    componentIndexOrder_ = contentsVersion();
}

void CompCollection::orderSegmentIndex()
{
    std::vector<EditorComponent *> order;
    for (FISegment *record : segments())
        if (EditorSegment *segment = asSegment(record)) order.push_back(segment);
    segmentIndex_.setOrder(order);
    segmentIndexOrder_ = segmentsVersion();
}

int CompCollection::componentCount() const
{
    return nodes().count() + connectors().count() + connectedNodes().count();
}

int CompCollection::prepareAll()
{
    for (int i = 0; EditorComponent *component = componentAt(i); ++i) {
        // Prepared before it is shown, so that missing labels exist and the texts are those of the
        // records; the layout waits until the whole walk is done.
        component->prepare();
        component->show();
    }
    layoutAll();
    return 0;
}

// Goes through the lists themselves and not through componentAt, so a record that is no component
// does not end the pass.
void CompCollection::commitAll()
{
    commitEach(nodes());
    commitEach(connectors());
    commitEach(connectedNodes());
}

void CompCollection::deselectAll()
{
    deselectEach(selectedNodes_);
    deselectEach(selectedConnectors_);
    deselectEach(selectedSegments_);
    deselectEach(selectedConnectedNodes_);
}

int CompCollection::renameRefs(const Item &item, const String &newSpacedName, int useOld, const ConfigVersion &context)
{
    Diagram bound = diagram();
    if (bound.isNull()) return -1;
    ORB_Sequence<ItemChange> changedItems;
    ORB_Sequence<FileChange> fileChanges;
    // The repository is asked before the image is touched; the two sequences it fills are applied
    // only when it agrees.
    if (bound->renameRefs(item, newSpacedName, useOld, context, lockedFiles(), changedItems, fileChanges) == -1)
        return -1;
    applyChanges(item, newSpacedName, changedItems, fileChanges);
    // The changes reached the records only, so the drawn labels must take their texts from them
    // again and be laid out anew.
    prepareAll();
    return 0;
}

String CompCollection::labelOwnerType(const FIComponent *component)
{
    if (!component) return String();
    // A segment that has no connector falls through to its own type; a null component has given an
    // empty string above.
    if (const auto *segment = dynamic_cast<const FISegment *>(component); segment && segment->connector())
        return segment->connector()->type();
    return component->type();
}

CompCollection *CompCollection::holding(const FIComponent *record)
{
    return record ? dynamic_cast<CompCollection *>(record->fileInfo()) : nullptr;
}

void CompCollection::destroy(EditorComponent *component)
{
    // Hidden while it is still whole. The component and its record are one object, so deleting the
    // record ends both, and the caller's pointer must not be used afterwards.
    if (component->shown()) component->hide();
    delete component->fiComponent();
}

}  // namespace pim
