#pragma once

#include "graphics/attributes/brush.h"
#include "graphics/objects/grpositional.h"
#include "graphics/attributes/pen.h"

namespace pim {

// A box-shaped figure drawn with a pen (outline) and a brush (fill), either of which may be
// missing. Neither is owned: the node's owner keeps them alive while the node can be drawn, and
// several nodes share them. Every change of its box is counted in its picture
// (GrPicture::nodeGeometryChanges).
class GrNode : public GrPositional {
public:
    GrNode(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrPositional(picture, origin, width, height)
    {
        countsInPicture_ = true;
    }
    GrNode(GrPicture *picture, const FPoint &corner, const FPoint &otherCorner)
        : GrPositional(picture, corner, otherCorner)
    {
        countsInPicture_ = true;
    }

    using GrObject::draw;
    int draw() override;
    // Repaints exactly the figure in the background colour, then records its area.
    void erase() override;

    virtual void setSize(float width, float height);
    // Fills before outlines; a null pen leaves out the outline, a null brush the fill.
    virtual void drawShape(const Pen *pen, const Brush *brush) = 0;

    // Nothing is redrawn.
    void setPen(const Pen *pen) { pen_ = pen; }
    void setBrush(const Brush *brush) { brush_ = brush; }
    const Pen *pen() const { return pen_; }
    const Brush *brush() const { return brush_; }

private:
    const Brush *brush_ = nullptr;
    const Pen *pen_ = nullptr;
};

}  // namespace pim
