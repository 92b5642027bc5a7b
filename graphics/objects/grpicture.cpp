#include "graphics/objects/grpicture.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grobject.h"
#include "graphics/events/idletaskmanager.h"

namespace pim {

GrPicture::~GrPicture()
{
    for (int i = objects_.count() - 1; i >= 0; i--) objects_[i]->picture_ = nullptr;
    // The idle-task base leaves whichever manager still lists the picture.
}

void GrPicture::addObject(GrObject *object)
{
    objects_.append(object);
    object->picture_ = this;
}

// Objects mostly leave in the reverse order they came (a tree goes leaves first), so the search
// starts at the end; each object is listed once.
void GrPicture::removeObject(GrObject *object)
{
    int index = objects_.count() - 1;
    while (index >= 0 && objects_[index] != object) --index;
    if (index >= 0) objects_.removeAt(index);
    object->picture_ = nullptr;
}

void GrPicture::addDamage(const FRectangle &area)
{
    IdleTaskManager *current = IdleTaskManager::current();
    if (!current) return;
    // Registered whenever the current manager does not hold the picture, not only when the list
    // was empty: a picture that ran while it had no device keeps its damage, and must still be
    // repainted once it has one again.
    if (manager() != current) current->addTask(this);
    for (FRectangle &stored : damage_) {
        if (stored.intersects(area)) {
            stored.unite(area);
            return;
        }
    }
    damage_.push_back(area);
}

int GrPicture::run()
{
    if (!device_) return 1;
    // Drawing may damage the picture again (a text's cursor is drawn over in the background
    // colour): that damage is repainted by the next run, so the task stays listed for it.
    std::vector<FRectangle> areas;
    areas.swap(damage_);
    for (const FRectangle &area : areas) {
        device_->clipRectangle(area);
        for (GrObject *object : objects_) object->draw(area);
        device_->undoClip();
    }
    return damage_.empty() ? 1 : 0;
}

void GrPicture::layoutAll()
{
    for (GrObject *object : objects_) object->layout();
}

void GrPicture::draw(const FRectangle &area)
{
    for (GrObject *object : objects_) object->draw(area);
}

void GrPicture::drawAll()
{
    for (GrObject *object : objects_) object->draw();
}

FRectangle GrPicture::boundingBox() const
{
    bool found = false;
    FRectangle box;
    for (GrObject *object : objects_) {
        if (!object->isShown()) continue;
        if (found) {
            box.unite(object->boundingBox());
        } else {
            box = object->boundingBox();
            found = true;
        }
    }
    return box;
}

}  // namespace pim
