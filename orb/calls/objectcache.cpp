#include "orb/calls/objectcache.h"

#include "orb/calls/orb_proxy.h"
#include "orb/wire/obid.h"

namespace pim {

ObjectCache::~ObjectCache()
{
    // Each proxy leaves the table before anything else happens to it, so that the walk never
    // meets a deleted proxy. A proxy that handles still hold outlives the table and ends with
    // its last handle; only the unheld ones are deleted here.
    while (count() > 0) {
        HashTableIter walk(*this);
        auto *proxy = static_cast<ORB_proxy *>(walk.first());
        remove(proxy->id());
        if (proxy->count() > 0) continue;
        proxy->retire();
        delete proxy;
    }
}

std::uint32_t ObjectCache::hash(const void *key) const
{
    return static_cast<const OBID *>(key)->hash();
}

const void *ObjectCache::keyOf(const void *element) const
{
    return &static_cast<const ORB_proxy *>(element)->id();
}

bool ObjectCache::equalKeys(const void *key1, const void *key2) const
{
    return static_cast<const OBID *>(key1)->compare(*static_cast<const OBID *>(key2)) == 0;
}

ORB_proxy *ObjectCache::find(const OBID &id) const
{
    return static_cast<ORB_proxy *>(elementAt(findSlot(&id)));
}

ORB_proxy *ObjectCache::findFor(const void *asker, const OBID &id) const
{
    ORB_proxy *&last = lastFound_[asker];
    if (last && last->id() == id) return last;
    ORB_proxy *found = find(id);
    if (found) last = found;
    return found;
}

bool ObjectCache::insert(ORB_proxy *proxy)
{
    return HashTable::insert(proxy, 0);
}

int ObjectCache::remove(const OBID &id)
{
    const int slot = findSlot(&id);
    if (!elementAt(slot)) return -1;
    removeAt(slot, 0);
    lastFound_.clear();
    return 0;
}

void ObjectCache::flush()
{
    ObjectCacheIter walk(*this);
    for (ORB_proxy *proxy = walk.first(); proxy; proxy = walk.next()) proxy->setState(ORB_proxy::stale);
}

}  // namespace pim
