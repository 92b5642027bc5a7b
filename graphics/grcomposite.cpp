/*
 * Drawing, showing, hiding and moving act on the node first and then on its parts, while a hit
 * test asks the parts alone.
 */
#include "graphics/grcomposite.h"

namespace pim {

int GrComposite::draw()
{
    int drawn = GrNode::draw();
    for (GrPositional *part : parts_)
        drawn |= part->draw();
    return drawn;
}

void GrComposite::show()
{
    GrPositional::show();
    for (GrPositional *part : parts_)
        part->show();
}

void GrComposite::hide()
{
    GrPositional::hide();
    for (GrPositional *part : parts_)
        part->hide();
}

bool GrComposite::contains(const FPoint &point)
{
    for (GrPositional *part : parts_)
        if (part->contains(point))
            return true;
    return false;
}

void GrComposite::moveTo(const FPoint &origin)
{
    // Must be taken before the base moves the box; afterwards the difference would be zero and the
    // parts would stay put.
    FPoint offset = origin - box.origin;
    GrPositional::moveTo(origin);
    for (GrPositional *part : parts_)
        part->moveTo(part->getBox().origin + offset);
}

} // namespace pim
