#pragma once

#include "graphics/geometry/flinesegment.h"
#include "graphics/objects/grobject.h"

namespace pim {

class GrNodeSelection;

enum GrAlignment { AlignStart = 0, AlignCentre = 1, AlignEnd = 2 };

// An object placed by a box (origin = top-left corner). The alignments say which point of the box
// stays put when a text changes size: 0 left/top, 1 centre/middle, 2 right/bottom. A selected
// object owns the handles shown around it.
class GrPositional : public GrObject {
public:
    GrPositional(GrPicture *picture, const FPoint &origin, float width, float height);
    GrPositional(GrPicture *picture, const FPoint &corner, const FPoint &otherCorner);
    ~GrPositional() override;

    using GrObject::draw;
    void show() override;
    void hide() override;
    // The box, grown to the minimum size about its centre on each axis that is smaller, so that
    // small and thin figures can still be hit.
    bool contains(const FPoint &point) override;
    // Outside this box contains answers false: here the box grown as contains grows it.
    virtual FRectangle hitBox();
    FRectangle boundingBox() override { return box; }

    virtual void moveTo(const FPoint &origin);
    // Where the unbounded line through the segment meets the border on the side of its start.
    virtual FPoint lineAttachPoint(const FLineSegment &segment);
    // Where a line from inside leaves the figure.
    virtual FPoint attachPoint(const FLineSegment &segment);
    // Nonzero without any change when the rectangle equals the box.
    virtual int setBox(const FRectangle &rectangle);
    virtual int minWidth() { return 20; }
    virtual int minHeight() { return 20; }

    const FRectangle &getBox() const { return box; }
    int horizontalAlignment() const { return hAlign; }
    int verticalAlignment() const { return vAlign; }
    GrNodeSelection *selection() const { return selection_; }

protected:
    // Erases, refreshes and invalidates the handles after the box changed.
    void refreshSelection();
    // After the box changed: a node's change is counted in its picture.
    void noteBoxChange();

    FRectangle box;
    int hAlign = AlignCentre;
    int vAlign = AlignCentre;

private:
    friend class GrNodeSelection;
    GrNodeSelection *selection_ = nullptr;  // owned
};

}  // namespace pim
