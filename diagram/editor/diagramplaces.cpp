/*
 * Records the layout of a diagram's shown components and puts back whatever has changed since. The
 * constructor walks nodes, connected nodes and connectors and copies their geometry and links;
 * restore compares each record with the present state and touches a component only where they
 * differ. The records hold plain pointers, so the components must outlive them.
 */
#include "diagram/editor/diagramplaces.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "graphics/objects/grnode.h"

#include <algorithm>

namespace pim {

DiagramPlaces::DiagramPlaces(CompCollection *collection)
{
    for (FINode *record : collection->nodes())
        if (auto *node = rttiCast<EGraphNode>(record); node && node->shown())
            nodes_.push_back({node, node->position(), node->drawing()->getBox()});
    for (FIConnectedNode *record : collection->connectedNodes())
        if (auto *coNode = rttiCast<EditorCoNode>(record); coNode && coNode->shown())
            coNodes_.push_back({coNode, coNode->owner(), coNode->position(), coNode->drawing()->getBox()});
    for (FIConnector *record : collection->connectors())
        if (auto *connector = rttiCast<EditorConnector>(record); connector && connector->shown()) take(connector);
}

void DiagramPlaces::take(EditorConnector *connector)
{
    // A segment stores only its start, so the end of the last one is kept apart: three segments
    // give three vertices and one end point.
    ConnectorPlace place{connector, connector->fromComponent(), connector->toComponent(), {},
                         {},        connector->endPoint()};
    for (EditorSegment *segment = connector->firstSegment(); segment; segment = segment->next()) {
        place.segments.push_back(segment);
        place.vertices.push_back(segment->vertex());
        for (FILabel *record : segment->labels())
            if (auto *label = dynamic_cast<EditorLabel *>(record)) labels_.push_back({label, segment});
    }
    connectors_.push_back(std::move(place));
}

void DiagramPlaces::restore() const
{
    for (const NodePlace &place : nodes_) restore(place);
    for (const CoNodePlace &place : coNodes_) restore(place);
    // Each stage runs over all connectors before the next begins. A connector may end on a segment
    // of another, so that segment has to be shown again before the end is joined to it.
    for (const ConnectorPlace &place : connectors_) restoreSegments(place);
    for (const ConnectorPlace &place : connectors_) restoreEnds(place);
    for (const ConnectorPlace &place : connectors_) restorePoints(place);
    for (const LabelPlace &place : labels_)
        if (place.label->component() != place.segment) place.label->setComponent(place.segment);
}

namespace {

// The comparison is exact: the smallest difference in width or height makes the restore set the
// whole box instead of only the position.
bool sameSize(const FRectangle &a, const FRectangle &b)
{
    return a.width == b.width && a.height == b.height;
}

bool holds(const std::vector<EditorSegment *> &segments, EditorSegment *segment)
{
    return std::find(segments.begin(), segments.end(), segment) != segments.end();
}

}  // namespace

// A node of the same size is moved, which keeps the labels where they lay on it.
void DiagramPlaces::restore(const NodePlace &place)
{
    if (!sameSize(place.node->drawing()->getBox(), place.box))
        place.node->setBox(place.box);
    else if (place.node->position() != place.position)
        place.node->moveTo(place.position);
}

// Placed, not moved: a move would take the node into its host again.
void DiagramPlaces::restore(const CoNodePlace &place)
{
    // The host is set before the box and the position, so that whatever the change of host does to
    // the place is overwritten by the recorded one.
    if (place.coNode->owner() != place.host)
        place.coNode->setComponent(place.host ? place.host->fiGraphComponent() : nullptr);
    if (!sameSize(place.coNode->drawing()->getBox(), place.box)) {
        place.coNode->setBox(place.box);
    } else if (place.coNode->position() != place.position) {
        place.coNode->placeAt(place.position);
        place.coNode->takePlacement();
    }
}

// The line's shape: segments that came are hidden, last first, and those that went are shown
// again, first first, each into its place in the chain.
void DiagramPlaces::restoreSegments(const ConnectorPlace &place)
{
    if (place.connector->shownSegments() == place.segments) return;
    std::vector<EditorSegment *> chain;
    // Walks from the head with the base class's next(), which reaches hidden segments too; the
    // walk in take sees only the shown ones.
    for (EditorSegment *segment = place.connector->headSegment(); segment;
         segment = asSegment(segment->FISegment::next()))
        chain.push_back(segment);
    // With A and C recorded and A and B shown now, B is hidden first and C shown afterwards.
    for (auto segment = chain.rbegin(); segment != chain.rend(); ++segment)
        if ((*segment)->shown() && !holds(place.segments, *segment)) (*segment)->hide();
    for (EditorSegment *segment : chain)
        if (!segment->shown() && holds(place.segments, segment)) segment->show();
}

// Joining an end may shift it, for instance by clipping it to the node; restorePoints runs later
// and sets the exact points. A connector recorded without segments has no first vertex to start
// from, so its from end is left alone.
void DiagramPlaces::restoreEnds(const ConnectorPlace &place)
{
    EditorConnector *connector = place.connector;
    if (connector->fromComponent() != place.from && !place.vertices.empty())
        connector->connectFrom(place.from, place.vertices.front());
    if (connector->toComponent() != place.to) connector->connectTo(place.to, place.end);
}

void DiagramPlaces::restorePoints(const ConnectorPlace &place)
{
    // take fills segments and vertices in pairs, so one index serves both.
    for (std::size_t i = 0; i < place.segments.size(); ++i)
        if (place.segments[i]->vertex() != place.vertices[i]) place.segments[i]->setStartPoint(place.vertices[i]);
    if (place.connector->endPoint() != place.end) place.connector->placeEndPoint(place.end);
}

}  // namespace pim
