/*
 * Spreads a row's parts across its box, again after each show and each setBox.
 */
#include "graphics/objects/grrow.h"

namespace pim {

void GrRow::show()
{
    GrComposite::show();
    arrange();
}

int GrRow::setBox(const FRectangle &rectangle)
{
    int result = GrPositional::setBox(rectangle);
    arrange();
    return result;
}

void GrRow::arrange()
{
    int n = parts_.count();
    if (n == 0) return;
    float total = 0;
    for (GrPositional *part : parts_) total += part->boundingBox().width;
    // Parts 20 and 30 wide in a row of 100 at x 0 give gap 25: they start at 12.5 and 57.5,
    // leaving 12.5 at the end.
    float gap = box.width - total >= 0 ? (box.width - total) / n : 0;
    float x = box.x() + gap / 2;
    float middle = box.y() + box.height / 2;
    for (GrPositional *part : parts_) {
        FRectangle extent = part->boundingBox();
        part->moveTo(FPoint(x, middle - extent.height / 2));
        x += extent.width + gap;
    }
}

}  // namespace pim
