#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

namespace pim {

// The two diagonals of the box; never filled.
class GrCross : public GrCalculateObj {
public:
    GrCross(GrPicture *picture, const FPoint &origin, float width, float height);
    ~GrCross() override;

    void drawShape(const Pen *pen, const Brush *brush) override;
    void calculate() override;

    const VtList<FLineSegment> &segments() const { return segments_; }

private:
    VtList<FLineSegment> segments_;  // owned
};

}  // namespace pim
