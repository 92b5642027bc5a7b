#include "diagram/components/nodes/ednonosnode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"

#include <cmath>

namespace pim {

namespace {

const LabelTypeWord nameLabel = "name";
const LabelTypeWord nameTypeLabel = "name_type";

// Whether a "name" or "name_type" label of the node refers to the name as an item of the type.
bool namesItem(const ReuseNono *node, const String &name, const String &itemType)
{
    for (const FILabel *label : node->labels()) {
        if (label->type() != nameLabel && label->type() != nameTypeLabel) continue;
        for (const FICompItemRef *itemRef : label->itemRefs())
            if (itemRef->initialType() == itemType && itemRef->name() == name) return true;
    }
    return false;
}

// The sign of the integer part of the difference of the stored indexes. A stored index comes
// from the file and may be anything: one that is no number sorts as equal to every other.
int compareIndexes(ReuseNono **a, ReuseNono **b)
{
    const float difference = std::trunc((*a)->x() - (*b)->x());
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

}  // namespace

EdNonosNode::~EdNonosNode()
{
    for (ReuseNono *node : nodes_) node->setHolder(nullptr);
    nodes_.clear();
}

void *EdNonosNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EdNonosNode, CompartmentNode>(this, type);
}

int EdNonosNode::verify(const String &, const String &text)
{
    return rebuild(text, 0) == 0 ? 1 : 0;
}

void EdNonosNode::containedComponents(VtList<FIComponent> &components, int &)
{
    for (ReuseNono *node : nodes_) components.append(node);
}

void EdNonosNode::attach(ReuseNono *node)
{
    nodes_.append(node);
    node->setHolder(this);
}

void EdNonosNode::detach(ReuseNono *node)
{
    nodes_.remove(node);
    node->setHolder(nullptr);
}

void EdNonosNode::markAll()
{
    for (ReuseNono *node : nodes_) node->setStale(1);
}

void EdNonosNode::deleteMarked()
{
    for (int i = nodes_.count() - 1; i >= 0; --i)
        if (nodes_[i]->stale()) delete nodes_[i];
}

EditorCoNode *EdNonosNode::reuseOrCreate(const String &name, const String &componentType, const String &itemType)
{
    return reuseOrCreate(componentType, [&](const ReuseNono *node) { return namesItem(node, name, itemType); });
}

EditorCoNode *EdNonosNode::reuseOrCreate(const String &componentType,
                                         const std::function<bool(const ReuseNono *)> &fits)
{
    for (ReuseNono *node : nodes_) {
        if (!node->stale() || node->FIComponent::type() != componentType || !fits(node)) continue;
        node->setStale(0);
        detach(node);
        attach(node);
        return node;
    }
    CompCollection *owner = collection();
    if (!owner) return nullptr;
    const float index = float(nodes_.count());
    return rttiCast<EditorCoNode>(owner->newConnectedNode(componentType, FPoint(index, index), this));
}

void EdNonosNode::renumber()
{
    for (int i = 0; i < nodes_.count(); ++i)
        if (nodes_[i]->x() != float(i)) nodes_[i]->setPosition(float(i), float(i));
}

void EdNonosNode::sortByIndex()
{
    nodes_.sort(compareIndexes);
}

// Checked before anything is applied: a parse that fails halfway has claimed and filled nodes,
// and made new ones, for the entries before the fault.
int EdNonosNode::rebuildFrom(const String &text)
{
    if (rebuild(text, 0) != 0) return -1;
    markAll();
    rebuild(text, 1);
    deleteMarked();
    renumber();
    return 0;
}

}  // namespace pim
