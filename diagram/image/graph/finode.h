#pragma once

// The record of a node of a graph image: its position and size.
//
// Slots, after FIGraphComponent's (0 to 10): 11 setPosition, 12 setSize. The editor's nodes
// derive from it and rely on this order; nothing may be inserted.
//
// On the wire: FIComponent's fields, then float x, y, sizeX, sizeY.

#include "diagram/image/graph/figraphcomponent.h"

namespace pim {

class Node;

class FINode : public FIGraphComponent {
public:
    FINode();
    FINode(const FINode &other);
    FINode(const FINode &deleted, DeletionRecord);
    FINode(FIFileInfo *image, const Node &node, int copy);
    FINode(FIFileInfo *image, const String &type);
    FINode &operator=(const FINode &other);

    ~FINode() override;
    void setState(int state) override;
    void *castTo(const std::type_info &type) override;
    // Each stores both values and marks the node Changed once, when either differs; nothing
    // outside an image.
    virtual void setPosition(float x, float y);
    virtual void setSize(float sizeX, float sizeY);

    float x() const { return x_; }
    float y() const { return y_; }
    float sizeX() const { return sizeX_; }
    float sizeY() const { return sizeY_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FINode &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FINode &record);

private:
    float x_ = 0;
    float y_ = 0;
    float sizeX_ = 0;
    float sizeY_ = 0;
};

ORB_ostream &operator<<(ORB_ostream &stream, const FINode &record);
MemRecStream &operator>>(MemRecStream &stream, FINode &record);

}  // namespace pim
