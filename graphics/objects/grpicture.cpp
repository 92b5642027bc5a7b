#include "graphics/objects/grpicture.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grobject.h"
#include "graphics/events/idletaskmanager.h"

namespace pim {

GrPicture::~GrPicture()
{
    for (GrObject *object : order_)
        if (object) object->picture_ = nullptr;
    // The idle-task base leaves whichever manager still lists the picture.
}

void GrPicture::addObject(GrObject *object)
{
    object->pictureSlot_ = int(order_.size());
    order_.push_back(object);
    object->picture_ = this;
    listedStale_ = true;
}

// The place stays empty: nothing moves, so a picture emptied one figure at a time costs linear
// time. Empty places at the end go at once (a tree goes leaves first, the newest figures first);
// the others once they are half of the places.
void GrPicture::removeObject(GrObject *object)
{
    const auto slot = std::size_t(object->pictureSlot_);
    if (object->picture_ == this && slot < order_.size() && order_[slot] == object) {
        order_[slot] = nullptr;
        ++vacant_;
        while (!order_.empty() && !order_.back()) {
            order_.pop_back();
            --vacant_;
        }
        if (vacant_ > damageLimit && vacant_ * 2 > order_.size()) compact();
        listedStale_ = true;
    }
    object->picture_ = nullptr;
    object->pictureSlot_ = -1;
}

void GrPicture::compact()
{
    std::size_t kept = 0;
    for (GrObject *object : order_) {
        if (!object) continue;
        object->pictureSlot_ = int(kept);
        order_[kept++] = object;
    }
    order_.resize(kept);
    vacant_ = 0;
}

const VtList<GrObject> &GrPicture::objects() const
{
    if (listedStale_) {
        listed_.clear();
        forEachObject([this](GrObject *object) { listed_.append(object); });
        listedStale_ = false;
    }
    return listed_;
}

// By index, as drawing may add objects to the picture (and grow the order) or remove them.
template <class Visit> void GrPicture::forEachObject(Visit visit) const
{
    for (std::size_t index = 0; index < order_.size(); ++index)
        if (GrObject *object = order_[index]) visit(object);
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
    if (damage_.size() < damageLimit) {
        damage_.push_back(area);
        return;
    }
    // Many areas apart (a selection of thousands of figures): one repaint of their bounds costs
    // less than testing each new area against all of them.
    FRectangle bounds = area;
    for (const FRectangle &stored : damage_) bounds.unite(stored);
    damage_.assign(1, bounds);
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
        forEachObject([&area](GrObject *object) { object->draw(area); });
        device_->undoClip();
    }
    return damage_.empty() ? 1 : 0;
}

void GrPicture::layoutAll()
{
    forEachObject([](GrObject *object) { object->layout(); });
}

void GrPicture::draw(const FRectangle &area)
{
    forEachObject([&area](GrObject *object) { object->draw(area); });
}

void GrPicture::drawAll()
{
    forEachObject([](GrObject *object) { object->draw(); });
}

FRectangle GrPicture::boundingBox() const
{
    bool found = false;
    FRectangle box;
    forEachObject([&](GrObject *object) {
        if (!object->isShown()) return;
        if (found) {
            box.unite(object->boundingBox());
        } else {
            box = object->boundingBox();
            found = true;
        }
    });
    return box;
}

}  // namespace pim
