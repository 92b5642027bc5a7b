#include "diagram/components/framework/ednodenode.h"

#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"

namespace pim {

namespace {

// A coordinate limited to [low, high - size]; the low test first, so a node larger than its
// host lies at the high end unless asked to go before the low one.
float limited(float wanted, float low, float high, float size)
{
    if (wanted < low) return low;
    if (wanted > high - size) return high - size;
    return wanted;
}

// Whether a selected node on the host before the one in place already holds the connector in
// the set the member names.
bool heldBefore(EditorComponent *host, EditorComponent *inPlace, EditorConnector *connector,
                const IdentSet<EditorConnector> &(EdNodeNode::*set)() const)
{
    for (FIConnectedNode *record : host->fiGraphComponent()->connectedNodes()) {
        auto *node = rttiCast<EditorComponent>(record);
        if (node == inPlace || !node || !node->selection()) return false;
        if (auto *box = rttiCast<EdNodeNode>(record); box && (box->*set)().contains(connector)) return true;
    }
    return false;
}

}  // namespace

EdNodeNode::EdNodeNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner)
    : EditorCoNode(image, fact, drawing, owner), wantedPosition_(position())
{}

EdNodeNode::EdNodeNode(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing)
    : EditorCoNode(image, node, copy, fact, drawing)
{}

void *EdNodeNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EdNodeNode, EditorCoNode>(this, type);
}

EGraphNode *EdNodeNode::host() const
{
    return host_(component());
}

void EdNodeNode::takePlacement()
{
    if (EGraphNode *on = host()) offset_ = position() - on->position();
}

// The host's move has already moved every end on it, the captured ones too: following it
// carries none of them again. A host whose connector ends meet the nodes on it sets them again
// itself, once all on it have followed.
void EdNodeNode::followOwner()
{
    if (EGraphNode *on = host()) moveWithin(on->position() + offset_, false);
}

FPoint EdNodeNode::limitedPosition(const FPoint &wanted)
{
    EGraphNode *on = host();
    if (!on) return wanted;
    const FRectangle box = on->boundingBox();
    const float w = width();
    const float h = height();
    // A centred coordinate stays centred: a box wider than its host's upright line would
    // otherwise be pushed to the line's left edge. A box on a box of its own kind (a nested activation)
    // begins at the centre of the one below, so that both stay visible.
    const float y = resizeMode() == NodeConoFact::widthOnly ? box.center().y - h / 2
                                                            : limited(wanted.y, box.y(), box.y() + box.height, h);
    const float centred = rttiCast<EdNodeNode>(on) ? box.center().x : box.center().x - w / 2;
    const float x =
        resizeMode() == NodeConoFact::heightOnly ? centred : limited(wanted.x, box.x(), box.x() + box.width, w);
    return FPoint(x, y);
}

void EdNodeNode::moveTo(const FPoint &point)
{
    moveWithin(point, true);
}

void EdNodeNode::moveWithin(const FPoint &point, bool carry)
{
    wantedPosition_ = point;
    const FPoint place = limitedPosition(point);
    const float distance = place.y - position().y;
    const FRectangle before = hitBox();
    EditorCoNode::moveTo(place);
    if (!carry) return;
    // The captured ends were set with the node where it is now: the host leaves them.
    if (carryCapturedEnds(distance))
        refreshHostEnds(before, {&capturedEnds_, &capturedStarts_});
    else
        refreshHostEnds(before);
}

bool EdNodeNode::carryCapturedEnds(float distance)
{
    if (distance == 0) return false;
    IdentSetIter<EditorConnector> ends(capturedEnds_);
    for (EditorConnector *connector = ends.first(); connector; connector = ends.next())
        connector->setEndPoint(connector->endPoint() + FPoint(0, distance));
    IdentSetIter<EditorConnector> starts(capturedStarts_);
    for (EditorConnector *connector = starts.first(); connector; connector = starts.next())
        connector->setStartPoint(connector->startPoint() + FPoint(0, distance));
    return true;
}

void EdNodeNode::refreshHostEnds(const FRectangle &before, const SetEnds &done)
{
    EGraphNode *on = host();
    if (!on) return;
    FRectangle region = before;
    region.unite(hitBox());
    on->refreshConnectorEndsNear(region, done);
}

void EdNodeNode::setBox(const FRectangle &box)
{
    const FRectangle before = hitBox();
    EditorCoNode::setBox(box);
    refreshHostEnds(before);
}

void EdNodeNode::show()
{
    EGraphNode::show();
    refreshHostEnds(hitBox());
}

void EdNodeNode::hide()
{
    EGraphNode::hide();
    refreshHostEnds(hitBox());
}

void EdNodeNode::placeConnectedNodes()
{
    capturedEnds_.clear();
    capturedStarts_.clear();
    EGraphNode::placeConnectedNodes();
}

void EdNodeNode::connectedNodesChanged()
{
    EGraphNode::connectedNodesChanged();
    wantedPosition_ = position();
    if (EGraphNode *on = host()) captureEnds(on, this, capturedEnds_, capturedStarts_);
}

void EdNodeNode::captureEnds(EditorComponent *host, EditorComponent *inPlace, IdentSet<EditorConnector> &ends,
                             IdentSet<EditorConnector> &starts)
{
    const FIGraphComponent *record = host->fiGraphComponent();
    if (!record) return;
    const VtList<FIConnector> &ending = record->connectorsTo();
    for (int i = ending.count() - 1; i >= 0; --i) {
        auto *connector = rttiCast<EditorConnector>(ending[i]);
        if (!connector || !connector->shown() || !contains(connector->endPoint())) continue;
        if (!heldBefore(host, inPlace, connector, &EdNodeNode::capturedEnds)) ends.insert(connector);
    }
    const VtList<FIConnector> &starting = record->connectorsFrom();
    for (int i = starting.count() - 1; i >= 0; --i) {
        auto *connector = rttiCast<EditorConnector>(starting[i]);
        if (!connector || !connector->shown() || !contains(connector->startPoint())) continue;
        if (!heldBefore(host, inPlace, connector, &EdNodeNode::capturedStarts)) starts.insert(connector);
    }
    if (auto *outer = rttiCast<EdNodeNode>(host); outer && outer->host())
        captureEnds(outer->host(), host, ends, starts);
}

}  // namespace pim
