#include "customize/views/custviewobject.h"

#include "customize/modules/custlevelhandler.h"
#include "repository/content/levelpath.h"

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

// A handler made before any position stands at the corporate: an empty path counts as it.
int CustViewObject::inScope(const LevelPath &path)
{
    const int level = path.depth() == 0 ? CustLevelHandler::corporate : CustLevelHandler::levelOf(path);
    if (level != int(scope().size())) return 0;
    return path.depth() == 0 ? alwaysInScope() : matchesScope(path);
}

String CustViewObject::key() const
{
    String key = repositoryType_;
    key += ":";
    key += browserType_;
    key += ":";
    key += name();
    return key;
}

}  // namespace pim
