#include "customize/views/custobjhandler.h"

#include "customize/views/custobjobject.h"
#include "customize/views/specattributes.h"

#include <memory>

namespace pim {

CustObjHandler::CustObjHandler(ModuleHandler *modules) : CustObjViewHandler("objtype", modules)
{
    setExtension("objtype");
    load();
}

CustObjHandler::~CustObjHandler() = default;

void *CustObjHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustObjHandler, CustObjViewHandler>(this, type);
}

std::unique_ptr<CustomizeObject> CustObjHandler::newEntry() const
{
    return std::make_unique<CustObjObject>();
}

int CustObjHandler::setKindAttribute(CustomizeObject &entry, std::string_view name, const char *value) const
{
    if (name != "browserType") return 0;
    static_cast<CustObjObject &>(entry).setBrowserType(String(value));
    return 1;
}

int CustObjHandler::fillFromWinner(TclObject *spec, CustomizeObject *object)
{
    auto *entry = static_cast<CustObjObject *>(object);
    return setSpecAttributes(spec, {{"browserType", entry->browserType()}, {"repositoryType", entry->name()}});
}

TclObject *CustObjHandler::getObjectSpec(const String &repositoryType, const String &browserType) const
{
    String key = repositoryType;
    key += ":";
    if (TclObject *exact = specOfKey(String(std::string(key.view()) + std::string(browserType.view())))) return exact;
    return specOfKey(key);
}

}  // namespace pim
