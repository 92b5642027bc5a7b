/*
 * The defaults of a definition: it casts to itself or to RTTI, and removeMember() has nothing to
 * undo.
 */
#include "customize/knowledge/custdefinition.h"

namespace pim {

void *CustDefinition::castTo(const std::type_info &type)
{
    return castToSelfOr<CustDefinition, RTTI>(this, type);
}

void CustDefinition::removeMember(CustDefinition *) {}

}  // namespace pim
