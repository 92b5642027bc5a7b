/*
 * Runs the lastReleased() hook before deletion, while the derived object is still whole.
 */
#include "foundation/refcounted.h"

namespace pim {

void RefCounted::release()
{
    if (--count_ != 0) return;
    lastReleased();
    delete this;
}

}  // namespace pim
