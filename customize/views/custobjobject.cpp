#include "customize/views/custobjobject.h"

namespace pim {

CustObjObject::CustObjObject()
{
    setType(String("CustObjectSpec"));
}

CustObjObject::~CustObjObject()
{
    leaveOwner();
}

void *CustObjObject::castTo(const std::type_info &type)
{
    return castToSelfOr<CustObjObject, CustomizeObject>(this, type);
}

String CustObjObject::key() const
{
    String key = name();
    key += ":";
    key += browserType_;
    return key;
}

}  // namespace pim
