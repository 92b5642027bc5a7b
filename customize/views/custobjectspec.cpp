#include "customize/views/custobjectspec.h"

namespace pim {

void *CustObjectSpec::castTo(const std::type_info &type)
{
    return castToSelfOr<CustObjectSpec, ObjectHolder>(this, type);
}

}  // namespace pim
