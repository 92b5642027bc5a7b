/*
 * Keeps the inner node inset by the margin whenever the frame takes a new box; the frame must be
 * added first, as part 0.
 */
#include "graphics/objects/shapes/grrectcentered.h"

namespace pim {

GrRectCentered::GrRectCentered(GrPicture *picture, GrNode *outer, GrNode *inner, float margin)
    : GrComposite(picture, outer->getBox().origin, outer->getBox().width, outer->getBox().height), margin_(margin)
{
    addPart(outer);
    addPart(inner);
    centreInner();
}

int GrRectCentered::setBox(const FRectangle &rectangle)
{
    if (rectangle == box) return 1;
    int result = GrPositional::setBox(rectangle);
    parts_[0]->setBox(rectangle);
    centreInner();
    return result;
}

void GrRectCentered::centreInner()
{
    float m = margin_;
    // A 100 by 60 box with margin 10 leaves 80 by 40.
    parts_[1]->setBox(FRectangle(FPoint(box.x() + m, box.y() + m), box.width - 2 * m, box.height - 2 * m));
}

}  // namespace pim
