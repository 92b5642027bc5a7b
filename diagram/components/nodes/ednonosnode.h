#pragma once

// A compartment node whose label text is a list of entries, each held by a hidden connected
// node (ReuseNono) on it. Rebuilding from a new text reuses the nodes whose names survive, so
// their identity in the repository, and the properties attached to it, survive an edit:
//
//     markAll                     every node stale
//     rebuild (text, apply)       each entry claims a stale node of its name or makes one
//                                 (reuseOrCreate); claimed and new ones go to the end
//     deleteMarked, renumber      the unclaimed ones go, the others store their index
//
// A refused text touches no node. The subclasses (the state node, the link attribute box) parse
// the text in rebuild; check mode only says whether it is acceptable, which also decides
// whether an edited text is accepted (verify).
//
// The list does not own the nodes: they are records of the image. Destroying the node leaves
// them without holder; destroying one of them takes it out of the list.

#include "diagram/components/nodes/compartmentnode.h"
#include "diagram/components/labels/labelverifier.h"

#include <functional>

namespace pim {

class EditorCoNode;
class ReuseNono;

class EdNonosNode : public LabelVerifier, public CompartmentNode {
public:
    using CompartmentNode::CompartmentNode;
    ~EdNonosNode() override;
    void *castTo(const std::type_info &type) override;

    int verify(const String &labelType, const String &text) override;
    // Its hidden nodes.
    void containedComponents(VtList<FIComponent> &components, int &open) override;
    // 0 when the text is acceptable; in apply mode the hidden nodes are brought in line with it.
    virtual int rebuild(const String &text, int apply) = 0;

    void attach(ReuseNono *node);
    void detach(ReuseNono *node);
    void markAll();
    // The nodes still stale are deleted, last first.
    void deleteMarked();
    // A stale node of the type whose "name" or "name_type" label refers to the name as an item
    // of the item type, claimed and moved to the end; else a new one from the collection (null
    // when the kind makes none).
    EditorCoNode *reuseOrCreate(const String &name, const String &componentType, const String &itemType);
    // The same with the test a stale node of the type must pass to be claimed.
    EditorCoNode *reuseOrCreate(const String &componentType, const std::function<bool(const ReuseNono *)> &fits);
    // Every node stores its index in the list as its position (i, i).
    void renumber();
    // The list in the order of the stored indexes.
    void sortByIndex();
    // -1 when the text is refused, no node touched; else 0 with the list rebuilt.
    int rebuildFrom(const String &text);

    const VtList<ReuseNono> &hiddenNodes() const { return nodes_; }

private:
    VtList<ReuseNono> nodes_;  // not owned
};

}  // namespace pim
