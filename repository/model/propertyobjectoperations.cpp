// The operation of PropertyObject_proxy written by hand.

#include "repository/model/propertyobject.h"

namespace pim {

// The user-data word of the identifier: no request, in any state. Interfaces whose server
// knows the owner better answer with their remote "ownerId()".
std::int32_t PropertyObject_proxy::ownerId()
{
    return ORB_proxy::id().userData();
}

}  // namespace pim
