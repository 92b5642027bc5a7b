/*
 * Gives the view spec its run-time cast, falling back to ObjectHolder.
 */
#include "customize/views/custviewspec.h"

namespace pim {

void *CustViewSpec::castTo(const std::type_info &type)
{
    return castToSelfOr<CustViewSpec, ObjectHolder>(this, type);
}

}  // namespace pim
