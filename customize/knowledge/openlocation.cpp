/*
 * Adds the item type to location matching: matches() tests it first and leaves the common fields
 * to CustLocation.
 */
#include "customize/knowledge/openlocation.h"

namespace pim {

void *OpenLocation::castTo(const std::type_info &type)
{
    return castToSelfOr<OpenLocation, CustLocation>(this, type);
}

bool OpenLocation::matches(const CustLocation *stored) const
{
    const auto *other = dynamic_cast<const OpenLocation *>(stored);
    // A stored location of another class, or null, skips this test and goes straight to the base
    // class.
    if (other && differ(itemType, other->itemType)) return false;
    return CustLocation::matches(stored);
}

}  // namespace pim
