#include "customize/views/custobjviewhandler.h"

#include "customize/customizemessages.h"
#include "customize/objects/customizeobject.h"
#include "foundation/messages/exceptionhandler.h"
#include "customize/objects/objectholder.h"
#include "tclobj/objects/tclobject.h"

#include <algorithm>

namespace pim {

CustObjViewHandler::~CustObjViewHandler()
{
    const std::vector<TclObject *> specs = currentSpecs_;
    specs_.clear();
    currentSpecs_.clear();
    for (TclObject *spec : specs) spec->destroy();
}

void *CustObjViewHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustObjViewHandler, CustomizeHandler>(this, type);
}

TclObject *CustObjViewHandler::specOfKey(const String &key) const
{
    auto found = specs_.find(std::string(key.view()));
    return found == specs_.end() ? nullptr : found->second;
}

bool CustObjViewHandler::keeps(const TclObject *object) const
{
    return std::find(currentSpecs_.begin(), currentSpecs_.end(), object) != currentSpecs_.end();
}

int CustObjViewHandler::processEntry(const char **attributes, int count)
{
    std::unique_ptr<CustomizeObject> entry = newEntry();
    for (int i = 0; i + 1 < count; i += 2) {
        if (entry->setAttribute(attributes[i], attributes[i + 1])) continue;
        if (setKindAttribute(*entry, attributes[i], attributes[i + 1])) continue;
        raiseError(customizemessages::unknownAttribute, attributes[i], entryClassName());
        return 1;
    }
    CustomizeObject *filed = addObject(std::move(entry));
    if (!filed) return 1;
    filed->setUserDefined(userFlag());
    return 0;
}

int CustObjViewHandler::applyChanges()
{
    for (CustomizeObject *object : previousRegistered()) {
        const String key = object->key();
        if (!activeObject(key)) removeTclObject(key);
    }
    int result = 0;
    // A winner's Tcl object may go while others are made: the list is taken first.
    const std::vector<CustomizeObject *> winners = registered();
    for (CustomizeObject *object : winners) {
        const String key = object->key();
        if (activeObject(key) != object) continue;
        CustomizeObject *previous = previousActiveObject(key);
        if (previous && previous == object && object->tclObject()) {
            auto *holder = dynamic_cast<ObjectHolder *>(object->tclObject());
            if (holder && holder->object() == object) continue;
        }
        if (createTclObject(key, object) != 0) result = 1;
    }
    return result;
}

int CustObjViewHandler::createTclObject(const String &key, CustomizeObject *object)
{
    TclObject *spec = object->createTclObject();
    if (!spec) return 1;
    if (fillFromWinner(spec, object) != 0) {
        object->setTclObject(nullptr);
        if (auto *holder = dynamic_cast<ObjectHolder *>(spec)) holder->setObject(nullptr);
        spec->destroy();
        return 1;
    }
    removeTclObject(key);
    specs_[std::string(key.view())] = spec;
    currentSpecs_.push_back(spec);
    return 0;
}

void CustObjViewHandler::removeTclObject(const String &key)
{
    auto found = specs_.find(std::string(key.view()));
    if (found == specs_.end()) return;
    TclObject *spec = found->second;
    specs_.erase(found);
    currentSpecs_.erase(std::find(currentSpecs_.begin(), currentSpecs_.end(), spec));
    spec->destroy();
}

void CustObjViewHandler::forgetKey(const String &key, CustomizeObject *object)
{
    TclObject *spec = specOfKey(key);
    auto *holder = dynamic_cast<ObjectHolder *>(spec);
    if (holder && holder->object() == object) removeTclObject(key);
    CustomizeHandler::forgetKey(key, object);
}

}  // namespace pim
