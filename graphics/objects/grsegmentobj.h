#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grcalculateobj.h"

namespace pim {

// A shape outlined by line segments computed from its box; its fill is the whole box.
class GrSegmentObj : public GrCalculateObj {
public:
    GrSegmentObj(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrCalculateObj(picture, origin, width, height)
    {}
    ~GrSegmentObj() override { segments_.deleteAll(); }

    void drawShape(const Pen *pen, const Brush *brush) override;

    const VtList<FLineSegment> &segments() const { return segments_; }

protected:
    // For the subclass constructors, which make the segments.
    void addSegments(int count);

    VtList<FLineSegment> segments_;  // owned
};

}  // namespace pim
