#pragma once

// A free node of a graph diagram: a graph node whose position and size are stored in its node
// record. Selected, it is listed in its collection's node selection. The three operations it
// adds do nothing here; the rake node and the class symbol fill them in.

#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/graph/finode.h"

namespace pim {

class EditorNode : public EGraphNode, public FINode {
public:
    // A new node of the fact's type; its default size is stored at once.
    EditorNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    // A stored node: nothing is stored.
    EditorNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    ~EditorNode() override;
    using FIComponent::type;
    void *castTo(const std::type_info &type) override;

    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    FIGraphComponent *fiGraphComponent() override { return this; }
    const FIGraphComponent *fiGraphComponent() const override { return this; }
    // The record marks itself changed only when a value differs.
    void storePosition(const FPoint &position) override { setPosition(position.x, position.y); }
    FPoint storedPosition() override { return FPoint(x(), y()); }
    void storeSize(float width, float height) override { setSize(width, height); }
    float storedWidth() override { return sizeX(); }
    float storedHeight() override { return sizeY(); }
    void addToSelectionList() override;
    void removeFromSelectionList() override;
    // A label that joins the node is placed at once, so that a text typed into it grows from its
    // place on the node (the alignment keeps it there), not from the picture's corner.
    void addLabel(FILabel *label) override;

    // Called by the connectors that end at the node when they change.
    virtual void connectorsChanged() {}
    virtual void setFoldState(int folded) {}
    virtual int hasFoldState(int folded) { return 0; }
};

}  // namespace pim
