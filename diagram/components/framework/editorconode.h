#pragma once

// A connected node: a graph node that sits on another component, its owner (the component its
// connected-node record names), with its position and size stored in that record. It keeps a
// placement relative to the owner: after every prepare, move, resize and adoption it takes the
// current position as that placement (takePlacement), and whenever the owner changes it
// re-places itself from it (followOwner, through the owner's updateAttached). The placement
// rules are the subclasses'.
//
// Selected, it is listed in its collection's connected-node selection.

#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/graph/ficonnectednode.h"

namespace pim {

class EditorCoNode : public FIConnectedNode, public EGraphNode {
public:
    // A new node of the fact's type on the owner; its default size is stored at once.
    EditorCoNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner);
    // A stored node: nothing is stored.
    EditorCoNode(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing);
    ~EditorCoNode() override;
    using FIComponent::type;
    void *castTo(const std::type_info &type) override;

    void prepare() override;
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
    int adoptGeometry(EGraphNode *other) override;

    // Re-places the node from its placement after the owner moved or changed.
    virtual void followOwner() = 0;
    // The position group moves work with.
    virtual FPoint referencePosition() { return position(); }
    void moveTo(const FPoint &point) override;
    // Where the insert command puts a new node: a plain move, the placement untouched.
    virtual void placeAt(const FPoint &point) { EGraphNode::moveTo(point); }
    void setBox(const FRectangle &box) override;
    // The box a resize of this node starts from.
    virtual FRectangle resizeBox() { return boundingBox(); }
    // The box a resize of the owner must keep covering.
    virtual FRectangle extentBox() { return boundingBox(); }
    // The limits of a resize of this node: the owner's box. Callers check that the owner is a
    // graph node first.
    virtual FRectangle ownerBox();
    // Takes the current position as the placement relative to the owner, then follows.
    virtual void takePlacement() = 0;
    void addToSelectionList() override;
    void removeFromSelectionList() override;

    // The owner seen as a component of the editor; null when it is none.
    EditorComponent *owner() const;
    // A shown node and, recursively, the shown nodes on it go to the top of the picture, each
    // once.
    void raiseAll();

private:
    void raiseAll(std::set<EditorCoNode *> &raised);
};

}  // namespace pim
