#pragma once

#include "graphics/objects/grcomposite.h"

namespace pim {

// Parts side by side, keeping their sizes, centred vertically, the free width shared out evenly
// with a half gap before the first and after the last. Parts wider together than the row are
// packed from its left edge and overflow to the right. Hit anywhere in its box.
class GrRow : public GrComposite {
public:
    GrRow(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrComposite(picture, origin, width, height)
    {}

    void show() override;
    bool contains(const FPoint &point) override { return box.contains(point); }
    FPoint attachPoint(const FLineSegment &segment) override { return box.crossingPoint(segment); }
    int setBox(const FRectangle &rectangle) override;

    void arrange();
};

}  // namespace pim
