#pragma once

#include "graphics/objects/shapes/grrectangle.h"

namespace pim {

// A rectangle divided by a horizontal line a fixed distance below its top edge.
class GrRectHorLine : public GrRectangle {
public:
    GrRectHorLine(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrRectangle(picture, origin, width, height)
    {}

    void drawShape(const Pen *pen, const Brush *brush) override;

    float lineOffset() const { return lineOffset_; }
    void setLineOffset(float offset) { lineOffset_ = offset; }

private:
    float lineOffset_ = 10;
};

}  // namespace pim
