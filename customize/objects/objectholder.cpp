/*
 * Ends the link from the holder's side, so the customisation object keeps no pointer to a
 * destroyed Tcl object.
 */
#include "customize/objects/objectholder.h"

#include "customize/objects/customizeobject.h"

namespace pim {

ObjectHolder::~ObjectHolder()
{
    if (object_) object_->setTclObject(nullptr);
}

void *ObjectHolder::castTo(const std::type_info &type)
{
    return castToSelfOr<ObjectHolder, RTTI>(this, type);
}

}  // namespace pim
