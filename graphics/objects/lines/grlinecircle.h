#pragma once

#include "graphics/objects/grlinesymbol.h"

namespace pim {

// A circle whose diameter is the symbol's length, touching the line's end; the width is unused.
class GrLineCircle : public GrLineSymbol {
public:
    GrLineCircle(GrPicture *picture, float width, float length) : GrLineSymbol(picture, width, length) {}

    bool contains(const FPoint &point) override;
    FRectangle boundingBox() override { return box; }
    void calculate(const FPoint &tip, const FPoint &from) override;
    void drawShape(const Pen *pen, const Brush *brush) override;

    const FRectangle &getBox() const { return box; }

private:
    FRectangle box;
};

}  // namespace pim
