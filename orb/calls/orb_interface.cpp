/*
 * Gives skeletons their run-time cast to ORB_interface, with RTTI behind it.
 */
#include "orb/calls/orb_interface.h"

namespace pim {

void *ORB_interface::castTo(const std::type_info &type)
{
    return castToSelfOr<ORB_interface, RTTI>(this, type);
}

}  // namespace pim
