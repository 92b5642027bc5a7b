#pragma once

#include "foundation/vtlist.h"
#include "graphics/grlabeledline.h"

namespace pim {

// A line from a node back to itself: a smooth curve running out 11 units to either side of the
// chord between the first and the last point. Hit near the chord; it has no bends to grab.
class GrLoop : public GrLabeledLine {
public:
    static constexpr float bulge = 11;

    explicit GrLoop(GrPicture *picture) : GrLabeledLine(picture) {}
    ~GrLoop() override { curvePoints_.deleteAll(); }

    // The four curve points; the curve may bulge slightly beyond them.
    FRectangle boundingBox() override;
    void updateAttachments() override;
    void drawShape(const Pen *pen) override;
    FPoint *vertexAt(const FPoint &) override { return nullptr; }
    int segmentAt(const FPoint &position) override;

    const VtList<FPoint> &curvePoints() const { return curvePoints_; }

private:
    VtList<FPoint> curvePoints_;  // owned
};

}  // namespace pim
