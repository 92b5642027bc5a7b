#include "diagram/editor/diagramplaces.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "graphics/objects/grnode.h"

namespace pim {

DiagramPlaces::DiagramPlaces(CompCollection *collection)
{
    for (FINode *record : collection->nodes())
        if (auto *node = rttiCast<EGraphNode>(record); node && node->shown())
            nodes_.push_back({node, node->position(), node->drawing()->getBox()});
    for (FIConnectedNode *record : collection->connectedNodes())
        if (auto *coNode = rttiCast<EditorCoNode>(record); coNode && coNode->shown())
            coNodes_.push_back({coNode, coNode->position(), coNode->drawing()->getBox()});
    for (FIConnector *record : collection->connectors()) {
        auto *connector = rttiCast<EditorConnector>(record);
        if (!connector || !connector->shown()) continue;
        ConnectorPlace place{connector, {}, connector->endPoint()};
        for (EditorSegment *segment = connector->firstSegment(); segment; segment = segment->next())
            place.vertices.push_back(segment->vertex());
        connectors_.push_back(std::move(place));
    }
}

void DiagramPlaces::restore() const
{
    for (const NodePlace &place : nodes_) restore(place);
    for (const CoNodePlace &place : coNodes_) restore(place);
    for (const ConnectorPlace &place : connectors_) restore(place);
}

namespace {

bool sameSize(const FRectangle &a, const FRectangle &b)
{
    return a.width == b.width && a.height == b.height;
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
    if (!sameSize(place.coNode->drawing()->getBox(), place.box)) {
        place.coNode->setBox(place.box);
    } else if (place.coNode->position() != place.position) {
        place.coNode->placeAt(place.position);
        place.coNode->takePlacement();
    }
}

void DiagramPlaces::restore(const ConnectorPlace &place)
{
    std::size_t i = 0;
    for (EditorSegment *segment = place.connector->firstSegment(); segment && i < place.vertices.size();
         segment = segment->next(), ++i)
        if (segment->vertex() != place.vertices[i]) segment->setStartPoint(place.vertices[i]);
    if (place.connector->endPoint() != place.end) place.connector->placeEndPoint(place.end);
}

}  // namespace pim
