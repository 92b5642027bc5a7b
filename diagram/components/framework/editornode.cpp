/*
 * Ties a drawn graph node to its stored record: a new node writes its default size into the
 * record, and selection is mirrored in the collection's node list while there is a collection.
 */
#include "diagram/components/framework/editornode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compfact.h"

namespace pim {

EditorNode::EditorNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
    : EGraphNode(fact, drawing), FINode(image, fact->type)
{
    storeSize(defaultWidth(), defaultHeight());
}

EditorNode::EditorNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : EGraphNode(fact, drawing), FINode(image, node, copy)
{}

EditorNode::~EditorNode()
{
    // Done here because virtual calls still reach this class's overrides; in a base destructor
    // they no longer would.
    deselect();
}

void *EditorNode::castTo(const std::type_info &type)
{
    if (isClass<EditorNode>(type)) return this;
    // The bases share only the virtual RTTI part, so the first part found is the only one.
    if (void *found = EGraphNode::castTo(type)) return found;
    return FINode::castTo(type);
}

void EditorNode::addLabel(FILabel *)
{
    placeLabels();
}

void EditorNode::addToSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedNodes().append(this);
}

void EditorNode::removeFromSelectionList()
{
    if (CompCollection *owner = collection()) owner->selectedNodes().remove(this);
}

}  // namespace pim
