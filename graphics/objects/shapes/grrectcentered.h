#pragma once

#include "graphics/objects/grcomposite.h"

namespace pim {

// A node inside a frame node at a fixed margin on every side.
class GrRectCentered : public GrComposite {
public:
    // Takes the outer node's box; owns both nodes.
    GrRectCentered(GrPicture *picture, GrNode *outer, GrNode *inner, float margin);

    int setBox(const FRectangle &rectangle) override;

    float margin() const { return margin_; }

private:
    void centreInner();

    float margin_;
};

}  // namespace pim
