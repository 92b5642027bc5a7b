/*
 * A view spec that is filed under a key of three parts and is in scope at its own level alone.
 */
#include "customize/custviewobject.h"

#include "customize/custlevelhandler.h"

namespace pim {

CustViewObject::CustViewObject()
{
    setType(String("CustViewSpec"));
}

CustViewObject::~CustViewObject()
{
    leaveOwner();
}

void *CustViewObject::castTo(const std::type_info &type)
{
    return castToSelfOr<CustViewObject, CustomizeObject>(this, type);
}

int CustViewObject::inScope(const LevelPath &path)
{
    // A scope of two entries rejects a path of level 3 before its names are compared.
    if (CustLevelHandler::levelOf(path) != int(scope().size())) return 0;
    return matchesScope(path);
}

String CustViewObject::key() const
{
    // Empty parts keep their colons, so a bare name N gives "::N".
    String key = repositoryType_;
    key += ":";
    key += browserType_;
    key += ":";
    key += name();
    return key;
}

}  // namespace pim
