#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grlabeledline.h"

#include <array>

namespace pim {

// A line from a node back to itself: a smooth curve running out 11 units to either side of the
// chord between the first and the last point. Hit near the chord; it has no bends to grab.
class GrLoop : public GrLabeledLine {
public:
    static constexpr float bulge = 11;

    explicit GrLoop(GrPicture *picture) : GrLabeledLine(picture) {}

    // The four curve points; the curve may bulge slightly beyond them.
    FRectangle boundingBox() override;
    void updateAttachments() override;
    void drawShape(const Pen *pen) override;
    FPoint *vertexAt(const FPoint &) override { return nullptr; }
    int segmentAt(const FPoint &position) override;

    const VtList<FPoint> &curvePoints() const { return curvePoints_; }

private:
    std::array<FPoint, 4> curveCorners_;
    VtList<FPoint> curvePoints_;  // a view of the corners, empty while the line has no points
};

}  // namespace pim
