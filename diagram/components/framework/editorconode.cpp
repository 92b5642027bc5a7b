/*
 * Ties a connected node's graph-node behaviour to its placement on an owner. Each operation that
 * changes its geometry lets EGraphNode do the work first and then calls takePlacement(), which has
 * to see the final position. Raising and the selection list work on the node's own records and
 * collection.
 */
#include "diagram/components/framework/editorconode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compfact.h"
#include "graphics/objects/grnode.h"

namespace pim {

EditorCoNode::EditorCoNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner)
    : FIConnectedNode(image, fact->type, owner ? owner->fiGraphComponent() : nullptr), EGraphNode(fact, drawing)
{
    // Virtual calls in a constructor do not reach subclasses, so the sizes a subclass might
    // override are not used here.
    storeSize(defaultWidth(), defaultHeight());
}

EditorCoNode::EditorCoNode(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact,
                           GrNode *drawing)
    : FIConnectedNode(image, node, copy), EGraphNode(fact, drawing)
{}

EditorCoNode::~EditorCoNode()
{
    // Done here, while virtual calls still reach removeFromSelectionList() of this class.
    deselect();
}

void *EditorCoNode::castTo(const std::type_info &type)
{
    if (isClass<EditorCoNode>(type)) return this;
    // The bases share only the virtual RTTI part, so the first part found is the only one.
    if (void *found = EGraphNode::castTo(type)) return found;
    return FIConnectedNode::castTo(type);
}

void EditorCoNode::prepare()
{
    EGraphNode::prepare();
    takePlacement();
}

int EditorCoNode::adoptGeometry(EGraphNode *other)
{
    const int result = EGraphNode::adoptGeometry(other);
    takePlacement();
    return result;
}

void EditorCoNode::moveTo(const FPoint &point)
{
    EGraphNode::moveTo(point);
    takePlacement();
}

void EditorCoNode::setBox(const FRectangle &box)
{
    EGraphNode::setBox(box);
    takePlacement();
}

FRectangle EditorCoNode::ownerBox()
{
    // An owner that is no graph node gives a default rectangle.
    auto *node = rttiCast<EGraphNode>(component());
    return node ? node->boundingBox() : FRectangle();
}

EditorComponent *EditorCoNode::owner() const
{
    return rttiCast<EditorComponent>(component());
}

void EditorCoNode::raiseAll()
{
    std::set<EditorCoNode *> raised;
    raiseAll(raised);
}

void EditorCoNode::raiseAll(std::set<EditorCoNode *> &raised)
{
    // A hidden node ends the walk, so nodes on it are not raised either. The failed insert stops a
    // node from being visited twice, even if the records form a cycle.
    if (!shown() || !raised.insert(this).second) return;
    // Raised before the nodes on it, so that they end up above it.
    drawing()->raise();
    for (FIConnectedNode *record : connectedNodes())
        if (auto *onThis = rttiCast<EditorCoNode>(record)) onThis->raiseAll(raised);
}

void EditorCoNode::addToSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedConnectedNodes().append(this);
}

void EditorCoNode::removeFromSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedConnectedNodes().remove(this);
}

}  // namespace pim
