/*
 * Turns view entries read from customisation files into script-visible specs and finds the best
 * spec for a view request. Loading creates entries through newEntry, fills their two type
 * attributes through setKindAttribute, and copies a winning entry into its Tcl object in
 * fillFromWinner. Lookups then build the same colon-separated keys and try them from specific to
 * general. Menu building is handed to one filler function shared by all handlers.
 */
#include "customize/views/custviewhandler.h"

#include "customize/views/custviewobject.h"
#include "customize/customizemessages.h"
#include "customize/views/specattributes.h"
#include "foundation/messages/exceptionhandler.h"

#include <memory>

namespace pim {

using namespace customizemessages;

namespace {

CustViewHandler::ViewMenuFiller viewMenuFiller = nullptr;

// Must give the same text as CustViewObject::key. An empty part keeps its colon, so R, empty and V
// give "R::V".
String viewKey(const String &repositoryType, const String &browserType, const String &viewName)
{
    String key = repositoryType;
    key += ":";
    key += browserType;
    key += ":";
    key += viewName;
    return key;
}

}  // namespace

CustViewHandler::CustViewHandler(const char *kind, ModuleHandler *modules) : CustObjViewHandler(kind, modules)
{
    setExtension("vie");
    // Called here because virtual calls reach this class's overrides only once the base part is
    // constructed.
    load();
}

CustViewHandler::~CustViewHandler() = default;

void *CustViewHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustViewHandler, CustObjViewHandler>(this, type);
}

std::unique_ptr<CustomizeObject> CustViewHandler::newEntry() const
{
    return std::make_unique<CustViewObject>();
}

int CustViewHandler::setKindAttribute(CustomizeObject &entry, std::string_view name, const char *value) const
{
    auto &view = static_cast<CustViewObject &>(entry);
    if (name == "repositoryType")
        view.setRepositoryType(String(value));
    else if (name == "browserType")
        view.setBrowserType(String(value));
    else
        return 0;
    // 1 means the attribute was taken, 0 that the name is not one of this kind's own.
    return 1;
}

int CustViewHandler::fillFromWinner(TclObject *spec, CustomizeObject *object)
{
    auto *entry = static_cast<CustViewObject *>(object);
    return setSpecAttributes(spec, {{"viewName", entry->name()},
                                    {"repositoryType", entry->repositoryType()},
                                    {"browserType", entry->browserType()}});
}

TclObject *CustViewHandler::getViewSpec(const String &repositoryType, const String &browserType,
                                        const String &viewName) const
{
    const String none;
    // A named view for one type beats an unnamed one for both: with only "R:B:" and ":B:V"
    // present, ":B:V" is returned.
    const String order[][3] = {
        {repositoryType, browserType, viewName}, {repositoryType, none, viewName}, {none, browserType, viewName},
        {repositoryType, browserType, none},     {repositoryType, none, none},     {none, browserType, none},
    };
    for (const auto &key : order)
        if (TclObject *spec = specOfKey(viewKey(key[0], key[1], key[2]))) return spec;
    return nullptr;
}

int CustViewHandler::adjustViewMenu(const String &repositoryType, const String &browserType)
{
    if (!viewMenuFiller) {
        raiseError(noViewMenuFiller);
        return 1;
    }
    return viewMenuFiller(*this, repositoryType, browserType);
}

void CustViewHandler::setViewMenuFiller(ViewMenuFiller filler)
{
    viewMenuFiller = filler;
}

}  // namespace pim
