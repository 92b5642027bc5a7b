/*
 * Holds what drawable objects share: membership of a picture, visibility and damage. The picture
 * sets and clears picture_ as objects join and leave. Showing only records damage, while hiding
 * erases at once.
 */
#include "graphics/objects/grobject.h"

#include "graphics/objects/grpicture.h"

namespace pim {

GrObject::GrObject(GrPicture *picture) : picture_(nullptr)
{
    if (picture) picture->addObject(this);
}

GrObject::~GrObject()
{
    if (picture_) picture_->removeObject(this);
}

int GrObject::draw(const FRectangle &area)
{
    return intersects(area) ? draw() : 0;
}

int GrObject::invalidate()
{
    noteRegionChange();
    if (!shown || !picture_) return 0;
    picture_->addDamage(boundingBox());
    return 1;
}

void GrObject::layout() {}

void GrObject::show()
{
    if (shown) return;
    shown = 1;
    invalidate();
}

void GrObject::hide()
{
    if (!shown) return;
    // While shown is still set, as the erase of nodes and line symbols does nothing for a hidden
    // object.
    erase();
    shown = 0;
}

bool GrObject::intersects(const FRectangle &area)
{
    return boundingBox().intersects(area);
}

GrDevice *GrObject::device() const
{
    return picture_ ? picture_->device() : nullptr;
}

void GrObject::raise()
{
    if (!picture_) return;
    // Kept aside because removeObject clears picture_.
    GrPicture *own = picture_;
    own->removeObject(this);
    own->addObject(this);
}

void GrObject::setPicture(GrPicture *picture)
{
    // Leaves first, since joining overwrites the slot that removeObject looks the object up by.
    if (picture_) picture_->removeObject(this);
    if (picture) picture->addObject(this);
}

void GrObject::addDamage(const FRectangle &area)
{
    if (picture_) picture_->addDamage(area);
}

}  // namespace pim
