#include "graphics/objects/grcomposite.h"

namespace pim {

int GrComposite::draw()
{
    // Parts of the composite's own picture are drawn by the picture as objects of their own;
    // drawing them here as well would paint (and print) them twice in a full repaint.
    int drawn = GrNode::draw();
    for (GrPositional *part : parts_)
        if (part->picture() != picture()) drawn |= part->draw();
    return drawn;
}

void GrComposite::show()
{
    GrPositional::show();
    for (GrPositional *part : parts_) part->show();
}

void GrComposite::hide()
{
    GrPositional::hide();
    for (GrPositional *part : parts_) part->hide();
}

bool GrComposite::contains(const FPoint &point)
{
    for (GrPositional *part : parts_)
        if (part->contains(point)) return true;
    return false;
}

FRectangle GrComposite::hitBox()
{
    if (parts_.isEmpty()) return FRectangle(box.origin, 0, 0);
    FRectangle hit = parts_.first()->hitBox();
    for (GrPositional *part : parts_) hit.unite(part->hitBox());
    return hit;
}

void GrComposite::moveTo(const FPoint &origin)
{
    FPoint offset = origin - box.origin;
    GrPositional::moveTo(origin);
    for (GrPositional *part : parts_) part->moveTo(part->getBox().origin + offset);
}

}  // namespace pim
