#pragma once

// The record of a connected node of a graph image: a node placed on another component, with its
// position and size. Its component holds it in its connectedNodes while it points there.
//
// Slots, after FIGraphComponent's (0 to 10): 11 setComponent, 12 setPosition, 13 setSize. The
// editor's connected nodes derive from it and rely on this order; nothing may be inserted.
//
// On the wire: FIComponent's fields, then OBID componentId, float x, y, sizeX, sizeY.

#include "diagram/image/graph/figraphcomponent.h"

namespace pim {

class ConnectedNode;

class FIConnectedNode : public FIGraphComponent {
public:
    FIConnectedNode();
    FIConnectedNode(const FIConnectedNode &other);
    FIConnectedNode(const FIConnectedNode &deleted, DeletionRecord);
    // The component stays open until the graph image resolves it (resolveComponent).
    FIConnectedNode(FIFileInfo *image, const ConnectedNode &node, int copy);
    // A component of another image is taken as none.
    FIConnectedNode(FIFileInfo *image, const String &type, FIGraphComponent *component);
    FIConnectedNode &operator=(const FIConnectedNode &other);

    ~FIConnectedNode() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    // Nothing for the current component, for one of another image, or outside an image; else
    // the node moves there (none: nil) and is Changed.
    virtual void setComponent(FIGraphComponent *component);
    virtual void setPosition(float x, float y);
    virtual void setSize(float sizeX, float sizeY);

    // After loading: the component of componentId in the image; one the image does not hold
    // stays unlinked with its identity kept. Nothing marked.
    void resolveComponent();

    const OBID &componentId() const { return componentId_; }
    float x() const { return x_; }
    float y() const { return y_; }
    float sizeX() const { return sizeX_; }
    float sizeY() const { return sizeY_; }
    FIGraphComponent *component() const { return component_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIConnectedNode &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIConnectedNode &record);

private:
    void link(FIGraphComponent *component);

    OBID componentId_;
    float x_ = 0;
    float y_ = 0;
    float sizeX_ = 0;
    float sizeY_ = 0;
    FIGraphComponent *component_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIConnectedNode &record);
MemRecStream &operator>>(MemRecStream &stream, FIConnectedNode &record);

}  // namespace pim
