#include "orb/calls/objectcache.h"

#include "orb/calls/orb_proxy.h"
#include "orb/wire/obid.h"

#include <utility>

namespace pim {

namespace {

constexpr int initialBits = 2;

}  // namespace

ObjectCache::ObjectCache() : slots_(1u << initialBits), mask_((1u << initialBits) - 1), bits_(initialBits) {}

ObjectCache::~ObjectCache()
{
    // Each proxy leaves the table before anything else happens to it, so that the walk never
    // meets a deleted proxy. A proxy that handles still hold outlives the table and ends with
    // its last handle; only the unheld ones are deleted here.
    while (count() > 0) {
        ObjectCacheIter walk(*this);
        ORB_proxy *proxy = walk.first();
        remove(proxy->id());
        if (proxy->count() > 0) continue;
        proxy->retire();
        delete proxy;
    }
}

ObjectCache::Slot ObjectCache::slotOf(ORB_proxy *proxy)
{
    const OBID &id = proxy->id();
    return {id.serial(),           id.host(),      static_cast<std::uint32_t>(id.time()),
            id.implementationId(), id.className(), proxy};
}

// What OBID::compare answers as equal: the numbers first, the class names only when they all
// agree, and their characters only when the two are different texts.
bool ObjectCache::matches(const Slot &slot, const OBID &id)
{
    return slot.serial == id.serial() && slot.host == id.host() && slot.time == static_cast<std::uint32_t>(id.time()) &&
           slot.implementationId == id.implementationId() &&
           (&slot.className.buffer() == &id.className().buffer() || slot.className.view() == id.className().view());
}

// OBID::hash, with consecutive hashes kept to consecutive slots in runs of 16 and the runs
// spread by Fibonacci hashing. A server numbers its objects as they are made, so a reply names
// runs of neighbouring serials, and resolving them then walks the table instead of taking a
// cache miss at every reference; scattering each hash alone would cost exactly that.
unsigned ObjectCache::home(std::uint32_t serial, std::uint32_t host, std::uint32_t time) const
{
    const std::uint32_t hash = serial ^ host ^ time;
    constexpr std::uint32_t runBits = 4;
    const std::uint32_t runStart = ((hash >> runBits) * 0x9E3779B9u) >> (32 - bits_);
    return (runStart + (hash & ((1u << runBits) - 1))) & mask_;
}

unsigned ObjectCache::findSlot(const OBID &id) const
{
    unsigned slot = home(id.serial(), id.host(), static_cast<std::uint32_t>(id.time()));
    while (slots_[slot].proxy && !matches(slots_[slot], id)) slot = below(slot);
    return slot;
}

ORB_proxy *ObjectCache::find(const OBID &id) const
{
    return slots_[findSlot(id)].proxy;
}

bool ObjectCache::insert(ORB_proxy *proxy)
{
    const unsigned slot = findSlot(proxy->id());
    if (slots_[slot].proxy) return false;
    slots_[slot] = slotOf(proxy);
    // At most half full, so that a probe for an absent OBID ends soon.
    if (static_cast<unsigned>(++count_) > (mask_ + 1) / 2) grow();
    return true;
}

int ObjectCache::remove(const OBID &id)
{
    const unsigned slot = findSlot(id);
    if (!slots_[slot].proxy) return -1;
    removeAt(slot);
    return 0;
}

// No tombstone: the probe run below the hole is walked and every slot whose probe path from its
// home crosses the hole moves up into it.
void ObjectCache::removeAt(unsigned slot)
{
    unsigned hole = slot;
    slots_[hole] = Slot();
    for (unsigned j = below(hole); slots_[j].proxy; j = below(j)) {
        const unsigned from = home(slots_[j].serial, slots_[j].host, slots_[j].time);
        const bool stays = (from >= j && from < hole) || (from < hole && j > hole) || (j > hole && from >= j);
        if (stays) continue;
        slots_[hole] = std::move(slots_[j]);
        slots_[j] = Slot();
        hole = j;
    }
    --count_;
}

// The keys are distinct, so each slot goes to the first empty one of its probe path without
// comparing keys on the way, nor touching a proxy.
void ObjectCache::grow()
{
    std::vector<Slot> old(std::size_t(mask_ + 1) * 2);
    old.swap(slots_);
    ++bits_;
    mask_ = (1u << bits_) - 1;
    for (Slot &moved : old) {
        if (!moved.proxy) continue;
        unsigned target = home(moved.serial, moved.host, moved.time);
        while (slots_[target].proxy) target = below(target);
        slots_[target] = std::move(moved);
    }
}

void ObjectCache::flush()
{
    ObjectCacheIter walk(*this);
    for (ORB_proxy *proxy = walk.first(); proxy; proxy = walk.next()) proxy->setState(ORB_proxy::stale);
}

ORB_proxy *ObjectCacheIter::advanceFrom(unsigned slot)
{
    const auto &slots = table_->slots_;
    for (unsigned i = slot; i < slots.size(); ++i) {
        if (slots[i].proxy) {
            position_ = static_cast<int>(i);
            return slots[i].proxy;
        }
    }
    position_ = -1;
    return nullptr;
}

}  // namespace pim
