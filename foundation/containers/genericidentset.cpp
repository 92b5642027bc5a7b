/*
 * Hashes elements by address and removes them with destroy mode 0, which leaves the object itself
 * alive.
 */
#include "foundation/containers/genericidentset.h"

#include "foundation/containers/hashfunctions.h"

namespace pim {

std::uint32_t GenericIdentSet::hash(const void *key) const
{
    return hashAddress(key);
}

bool GenericIdentSet::remove(const void *element)
{
    int slot = findSlot(element);
    if (!elementAt(slot)) return false;
    removeAt(slot, 0);
    return true;
}

}  // namespace pim
