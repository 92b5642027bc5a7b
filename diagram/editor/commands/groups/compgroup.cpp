/*
 * Gathers diagram components into a group and moves, removes, shows or copies them together.
 * Constructors for a single component fill the group at once; otherwise the first operation
 * gathers from the collection's selection, by rules that differ for moving, removing and copying,
 * and collected_ stops a second gathering. The ordered lists drive the work, while members_ holds
 * the same components as sets for membership tests. Moves also carry box_, from which the
 * reference point and the drawing limits are worked out.
 */
#include "diagram/editor/commands/groups/compgroup.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/shortlongname.h"
#include "diagram/editor/editorcommand.h"
#include "diagram/editor/commands/connectors/flowvertices.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "foundation/messages/exceptionhandler.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// A box that is not yet set takes the other whole.
void joinBox(FRectangle &box, bool &hasBox, const FRectangle &other)
{
    if (hasBox) {
        box.unite(other);
    } else {
        box = other;
        hasBox = true;
    }
}

// Begins as an empty box at the start point and grows over the shown bends and the end point;
// labels do not count.
FRectangle lineBox(EditorConnector *connector)
{
    FRectangle box(connector->startPoint(), 0, 0);
    for (EditorSegment *segment : connector->shownSegments()) box.include(segment->vertex());
    box.include(connector->endPoint());
    return box;
}

}  // namespace

CompGroup::CompGroup(CompCollection *collection) : collection_(collection) {}

// Until computeBox() runs, grabOffset_ holds the absolute grab point, because the box origin is
// not yet known; hasGrabPoint_ marks that state.
CompGroup::CompGroup(CompCollection *collection, const FPoint &grabPoint)
    : grabOffset_(grabPoint), hasGrabPoint_(1), collection_(collection)
{}

// Marked as collected from the start, so the selection is not added to this one node and what it
// encloses. The box is the node's own.
CompGroup::CompGroup(const FPoint &grabPoint, EGraphNode *node) : collected_(1), collection_(node->collection())
{
    addWithEnclosed(node);
    box_ = node->boundingBox();
    grabOffset_ = grabPoint - box_.origin;
    node->connectedNodesChanged();
}

CompGroup::CompGroup(const FPoint &grabPoint, EditorConnector *connector)
    : collected_(1), collection_(connector->collection())
{
    addConnector(connector);
    box_ = lineBox(connector);
    grabOffset_ = grabPoint - box_.origin;
    connector->initDrag();
}

CompGroup::CompGroup(const FPoint &grabPoint, EditorCoNode *coNode) : collected_(1), collection_(coNode->collection())
{
    addCoNode(coNode);
    box_ = coNode->boundingBox();
    grabOffset_ = grabPoint - box_.origin;
    coNode->connectedNodesChanged();
}

CompGroup::CompGroup(EditorSegment *segment) : collected_(1), collection_(segment->collection())
{
    addFreeSegment(segment);
    box_ = FRectangle(segment->vertex(), 0, 0);
}

// innerSegments_ is left out: those segments belong to connectors that are listed here themselves.
std::vector<EditorComponent *> CompGroup::members() const
{
    std::vector<EditorComponent *> members(nodes_.begin(), nodes_.end());
    members.insert(members.end(), coNodes_.begin(), coNodes_.end());
    members.insert(members.end(), connectors_.begin(), connectors_.end());
    members.insert(members.end(), freeSegments_.begin(), freeSegments_.end());
    return members;
}

// Goes through members() backwards, so segments, connectors and connected nodes are destroyed
// before the nodes they may hang on. The lists and sets are emptied afterwards, as their pointers
// no longer lead anywhere.
void CompGroup::destroyMembers()
{
    const std::vector<EditorComponent *> gathered = members();
    for (auto member = gathered.rbegin(); member != gathered.rend(); ++member) CompCollection::destroy(*member);
    freeSegments_.clear();
    connectors_.clear();
    innerSegments_.clear();
    coNodes_.clear();
    nodes_.clear();
    members_ = MovedSets();
}

// The set decides: a node added twice is refused the second time and keeps its first place in the
// list, so a move does not shift it twice.
bool CompGroup::addNode(EGraphNode *node)
{
    if (!members_.nodes.insert(node).second) return false;
    nodes_.push_back(node);
    return true;
}

void CompGroup::addConnector(EditorConnector *connector)
{
    if (members_.connectors.insert(connector).second) connectors_.push_back(connector);
}

void CompGroup::addCoNode(EditorCoNode *coNode)
{
    if (members_.connectedNodes.insert(coNode).second) coNodes_.push_back(coNode);
}

void CompGroup::addFreeSegment(EditorSegment *segment)
{
    if (members_.segments.insert(segment).second) freeSegments_.push_back(segment);
}

// collectEnclosed() fills sets ordered by address, which can differ from run to run. Walking the
// collection's own lists and picking what the sets contain gives the members the diagram's order
// instead.
void CompGroup::addWithEnclosed(EGraphNode *node)
{
    addNode(node);
    std::set<EditorNode *> nodes;
    std::set<EditorSegment *> segments;
    node->collectEnclosed(nodes, segments);
    if (!nodes.empty())
        for (FINode *record : collection_->nodes())
            if (auto *enclosed = rttiCast<EditorNode>(record); enclosed && nodes.count(enclosed)) addNode(enclosed);
    if (!segments.empty())
        for (FIConnector *connector : collection_->connectors())
            for (FISegment *record : connector->segments())
                if (EditorSegment *segment = asSegment(record); segment && segments.count(segment))
                    addFreeSegment(segment);
}

void CompGroup::collectAttachedOf(EditorComponent *component, Attached &attached)
{
    component->collectAttached(attached.connectors, attached.coNodes);
}

// As with enclosed nodes, the sets are used for lookup and the collection's lists give the order.
// Components already in the group are passed over by the add methods.
void CompGroup::addAttached(const Attached &attached)
{
    if (!attached.connectors.empty())
        for (FIConnector *record : collection_->connectors())
            if (auto *connector = rttiCast<EditorConnector>(record); connector && attached.connectors.count(connector))
                addConnector(connector);
    if (!attached.coNodes.empty())
        for (FIConnectedNode *record : collection_->connectedNodes())
            if (auto *coNode = rttiCast<EditorCoNode>(record); coNode && attached.coNodes.count(coNode))
                addCoNode(coNode);
}

void CompGroup::gatherWhenNeeded()
{
    if (!collected_) collectSelection();
}

void CompGroup::collectSelection()
{
    collected_ = 1;
    for (EditorComponent *selected : collection_->selectedNodes())
        if (auto *node = rttiCast<EGraphNode>(selected)) addWithEnclosed(node);
    // When moving, this serves just to find out which connected nodes follow a host; the attached
    // components are not made members, unlike in a removal.
    Attached attached;
    for (EGraphNode *node : nodes_) {
        collectAttachedOf(node, attached);
        node->connectedNodesChanged();
    }
    for (EditorConnector *connector : collection_->selectedConnectors()) {
        addConnector(connector);
        collectAttachedOf(connector, attached);
        connector->initDrag();
    }
    // The selected connected nodes are held back until the whole selection has been looked at,
    // since one may hang on another that comes later in the list.
    std::vector<EditorCoNode *> selectedCoNodes;
    for (EditorComponent *selected : collection_->selectedConnectedNodes())
        if (auto *coNode = rttiCast<EditorCoNode>(selected)) {
            selectedCoNodes.push_back(coNode);
            collectAttachedOf(coNode, attached);
        }
    // A connected node on a moving member moves with it.
    for (EditorCoNode *coNode : selectedCoNodes)
        if (!attached.coNodes.count(coNode)) {
            addCoNode(coNode);
            coNode->connectedNodesChanged();
        }
    // A segment whose connector is a member already moves with it and would be shifted twice.
    for (EditorSegment *segment : collection_->selectedSegments())
        if (!members_.connectors.count(segment->connector())) addFreeSegment(segment);
    computeBox();
}

// Besides the members themselves, the box covers shown connected nodes on a node, unless embedded,
// and the shown texts of a node that is not embedded itself, so the limit check in dragTo() counts
// them too.
void CompGroup::computeBox()
{
    FRectangle box;
    bool hasBox = false;
    for (EGraphNode *node : nodes_) {
        joinBox(box, hasBox, node->boundingBox());
        if (const FIGraphComponent *record = node->fiGraphComponent())
            for (FIConnectedNode *onIt : record->connectedNodes())
                if (auto *coNode = rttiCast<EditorCoNode>(onIt); coNode && coNode->shown() && !coNode->isEmbedded())
                    box.unite(coNode->boundingBox());
        if (!node->isEmbedded())
            for (EditorLabel *text : node->texts())
                if (text->isShown()) box.unite(text->boundingBox());
    }
    for (EditorConnector *connector : connectors_) joinBox(box, hasBox, lineBox(connector));
    for (EditorCoNode *coNode : coNodes_) joinBox(box, hasBox, coNode->boundingBox());
    for (EditorSegment *segment : freeSegments_) joinBox(box, hasBox, FRectangle(segment->vertex(), 0, 0));
    box_ = box;
    // Example: a box at (10, 20), 40 wide and 20 high, grabbed at (25, 30) gives the offset (15,
    // 10). Without a grab point the centre (30, 30) is used and gives (20, 10).
    grabOffset_ = (hasGrabPoint_ ? grabOffset_ : box_.center()) - box_.origin;
    // From now on the offset is the reference point's; the grab point is used up.
    hasGrabPoint_ = 0;
}

FPoint CompGroup::referencePoint()
{
    gatherWhenNeeded();
    return box_.origin + grabOffset_;
}

FPoint CompGroup::center()
{
    gatherWhenNeeded();
    return box_.center();
}

// One member, the first node or else the first connected node, connector or free segment, is
// snapped, and the whole group takes its corrected delta, so distances between members stay as
// they are. Example with grid 10: a line starting at (13, 27) and a delta of (4, 4) aim at (17,
// 31); rounded to (20, 30), that makes the delta (7, 3). An empty group gets the delta back
// unchanged.
FPoint CompGroup::snappedDelta(const FPoint &delta, int grid)
{
    if (!nodes_.empty()) {
        EGraphNode *first = nodes_.front();
        return first->snapToGrid(first->position() + delta, grid) - first->position();
    }
    if (!coNodes_.empty()) {
        EditorCoNode *first = coNodes_.front();
        const FPoint at = first->referencePosition();
        return first->snapToGrid(at + delta, grid) - at;
    }
    FPoint start;
    if (!connectors_.empty())
        start = connectors_.front()->startPoint();
    else if (!freeSegments_.empty())
        start = freeSegments_.front()->vertex();
    else
        return delta;
    return EGraphNode::roundToGrid(start + delta, grid) - start;
}

// A move that would cross the drawing's edge is dropped whole, not shortened. With a limit of 100
// and a box 40 wide, a new x of 60 is accepted and 61 is not. The delta is measured from the
// reference point, so repeated motions do not add up rounding errors.
void CompGroup::dragTo(const FPoint &target, int grid, const FPoint &limit)
{
    const FPoint delta = snappedDelta(target - referencePoint(), grid);
    if (delta == FPoint(0, 0)) return;
    const FRectangle moved(box_.origin + delta, box_.width, box_.height);
    // Not (moved inside): a coordinate that is not a number moves nothing either.
    if (!(moved.x() >= 0 && moved.y() >= 0 && moved.x() + box_.width <= limit.x && moved.y() + box_.height <= limit.y))
        return;
    shiftBy(delta);
}

void CompGroup::shiftBy(const FPoint &delta)
{
    gatherWhenNeeded();
    // An infinite or undefined delta would spread into every position and could not be moved back
    // out.
    if (delta == FPoint(0, 0) || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    const FRectangle moved(box_.origin + delta, box_.width, box_.height);
    for (EGraphNode *node : nodes_) node->moveTo(node->position() + delta);
    // The connector gets the moving sets as well, so that it can tell which components at its ends
    // travel along.
    for (EditorConnector *connector : connectors_) connector->dragTo(connector->dragPoint() + delta, members_);
    for (EditorCoNode *coNode : coNodes_) coNode->moveTo(coNode->referencePosition() + delta);
    for (EditorSegment *segment : freeSegments_) segment->setStartPoint(segment->vertex() + delta);
    box_ = moved;
}

// --- removal ---

int CompGroup::collectForRemoval(EditorCheck *check)
{
    collected_ = 1;
    Attached attached;
    for (EditorComponent *selected : collection_->selectedNodes()) {
        auto *node = rttiCast<EGraphNode>(selected);
        if (!node) continue;
        if (!check->mayHaveNote(node)) return -1;
        addNode(node);
        collectAttachedOf(node, attached);
    }
    for (EditorConnector *connector : collection_->selectedConnectors()) {
        addConnector(connector);
        collectAttachedOf(connector, attached);
    }
    for (EditorComponent *selected : collection_->selectedConnectedNodes())
        if (auto *coNode = rttiCast<EditorCoNode>(selected)) {
            addCoNode(coNode);
            collectAttachedOf(coNode, attached);
        }
    // The order of these steps matters. Hubs are judged by the connectors leaving, so the attached
    // ones must be in first; joins concern vertices that stay, so the orphaned hubs must be known;
    // and the inner segments are read from the final list of connectors.
    addAttached(attached);
    addOrphanedHubs();
    collectJoins();
    if (collectFreeSegments() != 0) return -1;
    collectInnerSegments();
    return 0;
}

// Repeats until a round adds no hub, because a hub that goes takes its connectors along and these
// may orphan the next. In A to h1 to h2 to B, removing the first connector leaves h1 without an
// incoming one; h1 takes the second connector, so the next round finds h2 orphaned too, and the
// third adds nothing. Each further round needs a new node, so the loop ends.
void CompGroup::addOrphanedHubs()
{
    bool added = true;
    while (added) {
        added = false;
        Attached attached;
        for (std::size_t i = 0; i < connectors_.size(); ++i) {
            EditorConnector *connector = connectors_[i];
            const int kind = componentKind(connector);
            if (kind != RAKE_CONN && kind != DIV_CONV_CONN) continue;
            for (EditorComponent *end : {connector->fromComponent(), connector->toComponent()}) {
                const int endKind = componentKind(end);
                auto *hub = rttiCast<EGraphNode>(end);
                if ((endKind != RAKE_NODE && endKind != DIV_CONV_NODE) || !hub || members_.nodes.count(hub)) continue;
                // A hub stays while at least one connector outside the group still comes in and
                // one still goes out.
                if (incomingOutside(hub, members_.connectors) != 0 && outgoingOutside(hub, members_.connectors) != 0)
                    continue;
                addNode(hub);
                collectAttachedOf(hub, attached);
                added = true;
            }
        }
        addAttached(attached);
    }
}

// A vertex that stays with exactly one flow in and one out no longer branches, so its two flows
// are to become one. The joins are prepared here and run in removeAll(). The seen set keeps two
// removed flows that meet at one vertex from asking for the same join twice.
void CompGroup::collectJoins()
{
    std::set<EditorComponent *> seen;
    for (EditorConnector *connector : connectors_) {
        if (componentKind(connector) != DIV_CONV_CONN) continue;
        for (EditorComponent *end : {connector->fromComponent(), connector->toComponent()}) {
            if (componentKind(end) != DIV_CONV_NODE || members_.nodes.count(end) || !seen.insert(end).second) continue;
            if (incomingOutside(end, members_.connectors) == 1 && outgoingOutside(end, members_.connectors) == 1)
                joins_.push_back(std::make_unique<JoinConnector>(end, collection_));
        }
    }
}

int CompGroup::collectFreeSegments()
{
    std::vector<EditorConnector *> owners;
    for (EditorSegment *segment : collection_->selectedSegments()) {
        EditorConnector *owner = segment->connector();
        if (!owner || members_.connectors.count(owner)) continue;
        addFreeSegment(segment);
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    }
    for (EditorConnector *owner : owners) {
        const std::vector<EditorSegment *> shown = owner->shownSegments();
        // A connector with both ends on one component needs a bend to remain visible as a loop.
        // With shown segments s0, s1 and s2, selecting s1 alone passes, while s1 and s2 together
        // refuse the removal. The first segment is not counted, as it is no inner bend.
        const bool allInner = std::all_of(shown.begin() + 1, shown.end(),
                                          [this](EditorSegment *s) { return members_.segments.count(s); });
        if (owner->fromComponent() == owner->toComponent() && allInner) {
            ExceptionHandler::current()->raise(ERROR, editormessages::endsWhereItStarts);
            return -1;
        }
    }
    return 0;
}

void CompGroup::collectInnerSegments()
{
    for (EditorConnector *connector : connectors_) {
        const std::vector<EditorSegment *> shown = connector->shownSegments();
        // The first shown segment is skipped; the test for an empty list keeps the range from
        // starting past its end.
        innerSegments_.insert(innerSegments_.end(), shown.begin() + (shown.empty() ? 0 : 1), shown.end());
    }
}

// Nodes and connectors are hidden before the joins run, so that each vertex is down to its two
// remaining flows. Connected nodes and segments are hidden last, which is why a refused join has
// to show just the nodes and connectors again. A group already collected, such as one of copies,
// skips the gathering.
int CompGroup::removeAll(EditorCheck *check)
{
    if (!collected_ && collectForRemoval(check) != 0) return -1;
    for (EGraphNode *node : nodes_) node->hide();
    for (EditorConnector *connector : connectors_) connector->hide();
    for (std::size_t i = 0; i < joins_.size(); ++i) {
        if (joins_[i]->join() == 0) continue;
        // A refused join changed nothing: those before it are taken back.
        for (std::size_t done = i; done-- > 0;) joins_[done]->toggle();
        joins_.clear();
        for (EGraphNode *node : nodes_) node->show();
        for (EditorConnector *connector : connectors_) connector->show();
        return -1;
    }
    hideRemoved();
    return 0;
}

// Hides the members without running the joins, which is what sets it apart from removeAll().
void CompGroup::hideMembers()
{
    for (EGraphNode *node : nodes_) node->hide();
    for (EditorConnector *connector : connectors_) connector->hide();
    hideRemoved();
}

// Connected nodes go first to last here; showRemoved() relies on that order when it brings them
// back in reverse.
void CompGroup::hideRemoved()
{
    for (EditorCoNode *coNode : coNodes_) coNode->hide();
    for (EditorSegment *segment : freeSegments_) segment->hide();
    for (EditorSegment *segment : innerSegments_) segment->hide();
}

// Last hidden, first shown: a region hidden gives its part of the super state to a neighbour,
// which hands it back only when shown before it.
void CompGroup::showRemoved()
{
    for (auto coNode = coNodes_.rbegin(); coNode != coNodes_.rend(); ++coNode) (*coNode)->show();
    for (EditorSegment *segment : freeSegments_) segment->show();
    for (EditorSegment *segment : innerSegments_) segment->show();
}

void CompGroup::showMembers()
{
    for (EGraphNode *node : nodes_) node->show();
    for (EditorConnector *connector : connectors_) connector->show();
    showRemoved();
}

// --- copies ---

void CompGroup::collectSelectionForCopy()
{
    // Selected connectors are not gathered for a copy. Free segments enclosed by a node may enter
    // this group, but the copying steps pass over them.
    collected_ = 1;
    for (EditorComponent *selected : collection_->selectedNodes())
        if (auto *node = rttiCast<EGraphNode>(selected)) addWithEnclosed(node);
    for (EditorComponent *selected : collection_->selectedConnectedNodes())
        if (auto *coNode = rttiCast<EditorCoNode>(selected)) addCoNode(coNode);
}

std::unique_ptr<CompGroup> CompGroup::makeCopy(EditorCheck *check)
{
    if (!collected_) collectSelectionForCopy();
    auto copies = std::make_unique<CompGroup>(collection_);
    // Marks the new group as filled, or its first move would gather the selection, the originals,
    // into it.
    copies->collected_ = 1;
    // Until every copy stands, a refusal throws away those made.
    if (copyNodesInto(*copies, check) != 0 || copyCoNodesInto(*copies, check) != 0) {
        copies->destroyMembers();
        return nullptr;
    }
    // No grab point was given, so the copies are dragged by the centre of their box.
    copies->computeBox();
    return copies;
}

int CompGroup::copyNodesInto(CompGroup &copies, EditorCheck *check)
{
    for (EGraphNode *node : nodes_) {
        if (componentKind(node) != NODE) {
            ExceptionHandler::current()->raise(ERROR, editormessages::copiesPlainNodesOnly);
            return -1;
        }
        if (!check->mayCreate(collection_, node->type())) return -1;
        auto *copy = rttiCast<EGraphNode>(collection_->newNode(node->type(), node->position()));
        if (!copy) return -1;
        // The copy is not yet in the group, so destroyMembers() would miss it; it has to be
        // destroyed here.
        if (copy->adoptGeometry(node) != 0) {
            CompCollection::destroy(copy);
            return -1;
        }
        copy->show();
        copies.addNode(copy);
    }
    return 0;
}

// A copy sits on the same host as its original, not on a copied host. The host's type must
// therefore allow several connected nodes of this type, and a connected node without a host cannot
// be copied.
int CompGroup::copyCoNodesInto(CompGroup &copies, EditorCheck *check)
{
    for (EditorCoNode *coNode : coNodes_) {
        EditorComponent *host = coNode->owner();
        if (!host) return -1;
        if (!check->allowsMany(host->type(), coNode->type())) {
            String shown = ShortLongName::longName(coNode->type());
            raiseError(editormessages::repeatedOnHost, shown.isEmpty() ? coNode->type() : shown);
            return -1;
        }
        auto *copy = rttiCast<EditorCoNode>(collection_->newConnectedNode(coNode->type(), coNode->position(), host));
        if (!copy) return -1;
        copy->adoptGeometry(coNode);
        copy->show();
        copies.addCoNode(copy);
    }
    return 0;
}

}  // namespace pim
