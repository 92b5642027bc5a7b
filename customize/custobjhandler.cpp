/*
 * Turns objtype entries into CustObjObject instances and finds the Tcl spec for a pair of
 * repository type and browser type. Construction sets the extension and loads at once;
 * processEntry() files one entry, and getObjectSpec() searches by a key made of both types.
 */
#include "customize/custobjhandler.h"

#include "customize/custobjobject.h"
#include "customize/customizemessages.h"
#include "customize/specattributes.h"
#include "foundation/exceptionhandler.h"

#include <cstring>
#include <memory>

namespace pim {

using namespace customizemessages;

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

int CustObjHandler::processEntry(const char **attributes, int count)
{
    auto object = std::make_unique<CustObjObject>();
    // Names and values alternate, so a name left over at the end without a value is ignored.
    for (int i = 0; i + 1 < count; i += 2) {
        if (object->setAttribute(attributes[i], attributes[i + 1])) continue;
        if (std::strcmp(attributes[i], "browserType") == 0) {
            object->setBrowserType(String(attributes[i + 1]));
            continue;
        }
        raiseError(unknownAttribute, attributes[i], "CustObjObject");
        return 1;
    }
    CustObjObject *filed = object.release();
    if (!addObject(filed)) return 1;
    filed->setUserDefined(userFlag());
    return 0;
}

int CustObjHandler::fillFromWinner(TclObject *spec, CustomizeObject *object)
{
    auto *entry = static_cast<CustObjObject *>(object);
    return setSpecAttributes(spec, {{"browserType", entry->browserType()}, {"repositoryType", entry->name()}});
}

TclObject *CustObjHandler::getObjectSpec(const String &repositoryType, const String &browserType) const
{
    // For types A and B the first key tried is "A:B". When that finds nothing, "A:" with an empty
    // browser part serves as the default of the repository type.
    String key = repositoryType;
    key += ":";
    if (TclObject *exact = specOfKey(String(std::string(key.view()) + std::string(browserType.view()))))
        return exact;
    return specOfKey(key);
}

}  // namespace pim
