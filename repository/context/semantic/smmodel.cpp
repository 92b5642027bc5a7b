/*
 * Turns repository semantic objects into client objects and answers model queries with them. A
 * query obtains the remote model through askable(), notes the message count, calls the server and
 * passes the answer to objectFor or appendObjects, which treat the dictionary objects_ as the
 * place where a client object is kept. New objects come from the object factory or, failing that,
 * from the type's object kind. The set members_ also covers objects that were made but not kept,
 * so the destructor can detach them.
 */
#include "repository/context/semantic/smmodel.h"

#include "orb/admin/implementation.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/remoteimp.h"
#include "repository/context/semantic/smconnector.h"
#include "repository/context/semantic/smnode.h"
#include "repository/context/semantic/smobjectfactory.h"
#include "repository/context/semantic/smtypedb.h"

namespace pim {

using namespace smmessages;

namespace {

// The remote implementation that serves the object, or null.
RemoteImp *remoteServing(const OBID &id)
{
    Implementation *implementation = ORB_admin::instance()->implementationOf(id);
    return implementation ? implementation->remote() : nullptr;
}

}  // namespace

SMModel::SMModel(const ConfigVersion &configVersion) : configVersion_(configVersion)
{
    // Held by its id: the implementation may be removed while the model lives.
    if (RemoteImp *implementation = configVersion ? remoteServing(configVersion.proxy()->id()) : nullptr) {
        implementation->pin();
        implementationId_ = implementation->id();
        pinned_ = true;
    }
}

SMModel::~SMModel()
{
    // Looked up again by id, since the broker or the implementation may be gone by now; then there
    // is nothing left to unpin. The remote model is already destroyed, because the derived
    // destructor ran first.
    if (pinned_)
        if (ORB_admin *admin = ORB_admin::existing())
            if (RemoteImp *implementation = admin->knownImplementation(implementationId_)) implementation->unpin();
    // This must precede the loop: the destructors of kept objects erase them from members_, which
    // leaves just the unkept ones to detach.
    objects_.clear(2);
    // Objects made for the model but never kept (a script's) outlive it, detached.
    for (SMObject *object : members_) object->model_ = nullptr;
}

void *SMModel::castTo(const std::type_info &type)
{
    return castToSelfOr<SMModel, RTTI>(this, type);
}

// Hashing the OBID gives two handles of one repository object the same hash; a null handle hashes
// to 0.
std::uint32_t SMModel::hashOf(const SMRepObject &object)
{
    return object ? object.proxy()->id().hash() : 0;
}

SMFactory SMModel::factoryOf(const Corporate &corporate)
{
    SMFactory factory;
    if (corporate) factory = SMFactory(ORB_object(corporate->getSMFactoryId()));
    // One message covers both a missing corporate and a corporate whose factory id leads to no
    // factory.
    if (!factory) ExceptionHandler::current()->raise(ERROR, noFactory);
    return factory;
}

SMObjectFactory *SMModel::getObjectFactory()
{
    // A null from createObjectFactory is not remembered, so the next call tries again.
    if (!factory_) factory_.reset(createObjectFactory());
    return factory_.get();
}

SMObjectFactory *SMModel::createObjectFactory()
{
    // The unique_ptr takes ownership, so an override must return a newly allocated factory.
    return new SMObjectFactory;
}

SMObject *SMModel::createObject(const SMType &type)
{
    if (SMObjectFactory *factory = getObjectFactory())
        if (SMObject *object = factory->create(type, *this)) return object;
    // Reached when there is no factory or the factory makes nothing for this type.
    return newObjectOfKind(type);
}

SMObject *SMModel::newObjectOfKind(const SMType &type)
{
    switch (type.getObjectKind()) {
        case SMType::nodeObject: return new SMNode(*this);
        case SMType::connectorObject: return new SMConnector(*this);
        default: return nullptr;
    }
}

SMRepModel SMModel::askable() const
{
    SMRepModel remote = getRepModel();
    if (!remote) ExceptionHandler::current()->raise(ERROR, noRemoteModel);
    return remote;
}

// Two queries that meet the same repository object get the same pointer: the first raises
// objectCount() from 0 to 1, the second finds the kept object and leaves it at 1.
SMObject *SMModel::objectFor(const SMRepObject &repObject)
{
    if (!repObject) return nullptr;
    if (SMObject *known = objects_.find(repObject)) return known;
    SMObject *object = createObject(SMTypeDB::find(repObject->typeName()));
    if (!object) return nullptr;
    object->repObject_ = repObject;
    object->owned_ = true;
    // Bound and entered before init(), so that an init() which asks the model for this same object
    // finds it instead of making a second one.
    objects_.set(repObject, object);
    object->init();
    return object;
}

int SMModel::appendObjects(const ORB_Sequence<SMRepObject> &answer, int before, VtList<SMObject> &list)
{
    // With 2 messages before the call and 3 now, the answer is rejected before the list is
    // touched.
    if (ExceptionHandler::current()->count() > before) return -1;
    for (int i = 0; i < answer.count(); ++i) list.append(objectFor(answer.elementAt(i)));
    return 0;
}

int SMModel::getSMObjects(const SMType &type, VtList<SMObject> &list)
{
    const SMRepModel remote = askable();
    if (!remote) return -1;
    // Counted after askable(), so what is measured is the remote call alone.
    const int before = ExceptionHandler::current()->count();
    return appendObjects(remote->getSMObjects(type.name()), before, list);
}

int SMModel::getNamedSMObjects(const SMType &type, const Item &item, VtList<SMObject> &list)
{
    const SMRepModel remote = askable();
    if (!remote) return -1;
    const int before = ExceptionHandler::current()->count();
    return appendObjects(remote->getSMObjects(type.name(), item), before, list);
}

int SMModel::getQualifiedSMObjects(const SMType &type, const Item &qualifier, VtList<SMObject> &list)
{
    const SMRepModel remote = askable();
    if (!remote) return -1;
    const int before = ExceptionHandler::current()->count();
    return appendObjects(remote->getQualifiedSMObjects(type.name(), qualifier), before, list);
}

// A given type sends the component to the server as it is; with NIL, a segment is first replaced
// by its connector, and that connector is what the server is asked about.
SMObject *SMModel::getSMObject(const Component &component, const SMType &type)
{
    if (!type.isNil()) {
        const SMRepModel remote = askable();
        if (!remote) return nullptr;
        const int before = ExceptionHandler::current()->count();
        const SMRepObject answer = remote->getSMObject(component, type.name());
        return answer && ExceptionHandler::current()->count() == before ? objectFor(answer) : nullptr;
    }
    const Component defining = SMObject::connectorOfSegment(component);
    const String componentType = defining ? defining->type() : String();
    const SMType &byDefault = SMTypeDB::findDefault(componentType);
    if (byDefault.isNil()) {
        ExceptionHandler::current()->raise(ERROR, noDefaultType) << componentType;
        return nullptr;
    }
    // The type is no longer NIL, so this call takes the first branch and goes no deeper.
    return getSMObject(defining, byDefault);
}

SMObject *SMModel::getSMObject(const Component &component)
{
    return getSMObject(component, SMTypeDB::nil());
}

ORB_Sequence<String> SMModel::getSMObjectNames(const SMType &type)
{
    const SMRepModel remote = askable();
    if (!remote) return ORB_Sequence<String>();
    const int before = ExceptionHandler::current()->count();
    ORB_Sequence<String> names = remote->getSMObjectNames(type.name());
    // Names that came along with a new message are discarded.
    return ExceptionHandler::current()->count() == before ? names : ORB_Sequence<String>();
}

}  // namespace pim
