/*
 * Answers questions about one semantic object from its repository object, the stored data behind
 * it and its model. The semantic type's scope decides the source of status, system, diagram and
 * properties: the primary work item for item scope, otherwise the first stored component. Queries
 * for related objects go to the repository object, and the model turns the answers into client
 * objects. The primary item, the primary work item and the properties are cached here after the
 * first fetch.
 */
#include "repository/context/semantic/smobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "repository/context/semantic/smconnector.h"
#include "repository/context/semantic/smmodel.h"
#include "repository/context/semantic/smtypedb.h"

namespace pim {

// Registers with the model at once, kept or not, so the model can clear model_ if it is destroyed
// first.
SMObject::SMObject(SMModel &model) : model_(&model)
{
    model.members_.insert(this);
}

SMObject::~SMObject()
{
    // A null model_ means the model is gone, and its members_ with it. The model's dictionary is
    // not corrected here, so an object kept there must be deleted through the model.
    if (model_) model_->members_.erase(this);
}

void *SMObject::castTo(const std::type_info &type)
{
    return castToSelfOr<SMObject, RTTI>(this, type);
}

// A segment is a part of a connector and is replaced by it; other components come back unchanged.
Component SMObject::connectorOfSegment(const Component &component)
{
    const Segment segment{ORB_object(component)};
    return segment ? Component(segment->connector()) : component;
}

// Looked up by the repository object's type name at each call; nothing is cached here.
SMType &SMObject::getSemType()
{
    return SMTypeDB::find(repObject_->typeName());
}

int SMObject::getOrigin()
{
    return repObject_->origin();
}

// What comes first is decided by the getComponents override: a connector gives its stored
// connector, a node the first of its graph components.
Component SMObject::firstComponent()
{
    const ORB_Sequence<Component> components = getComponents();
    return components.count() > 0 ? components.elementAt(0) : Component();
}

// For item scope the work item's own status counts, otherwise that of the diagram holding the
// first component. If a link in the chain is missing, the result is 0.
int SMObject::reused()
{
    if (getSemType().scope() == SMType::itemScope) {
        const WorkItem workItem = primaryWorkItem();
        return workItem && workItem->status() == Version::reused;
    }
    const Component component = firstComponent();
    const Diagram diagram = component ? component->diagram() : Diagram();
    return diagram && diagram->status() == Version::reused;
}

SystemVersion SMObject::getDefiningSystemVersion()
{
    System system;
    if (getSemType().scope() == SMType::itemScope) {
        const WorkItem workItem = primaryWorkItem();
        if (!workItem) return {};
        // A work item outside file scope is owned by the system version itself, so no selection is
        // needed. One with file scope is owned by a diagram, and the way leads over its file to
        // the system.
        if (workItem->scope() != Item::scopeFile) return SystemVersion(ORB_object(workItem->owner()));
        const Diagram diagram{ORB_object(workItem->owner())};
        const File file = diagram ? diagram->file() : File();
        if (file) system = file->system();
    } else {
        const Component component = firstComponent();
        const Diagram diagram = component ? component->diagram() : Diagram();
        if (diagram) system = diagram->system();
    }
    // The system alone names no version: the model's configuration version selects it. A detached
    // object has no model to ask, so it gets null.
    return system && model_ ? system->selectedVersion(model_->getConfigVersion()) : SystemVersion();
}

Diagram SMObject::getDefiningDiagram()
{
    if (getSemType().scope() == SMType::itemScope) {
        const WorkItem workItem = primaryWorkItem();
        // Without file scope the owner is not a diagram, so there is none to name.
        if (!workItem || workItem->scope() != Item::scopeFile) return {};
        return Diagram(ORB_object(workItem->owner()));
    }
    const Component component = firstComponent();
    return component ? component->diagram() : Diagram();
}

// Tells whether the four words mean the object's main item, which may be cached. Both numbers must
// be 0, and an empty label or item type stands for the type's own: (0, "", "", 0) is primary, (1,
// "", "", 0) is not.
bool SMObject::isPrimary(int compNr, const String &labelType, const String &itemType, int itemNr)
{
    if (compNr != 0 || itemNr != 0) return false;
    const SMType &type = getSemType();
    return (labelType.isEmpty() || labelType == type.getLabelType(0)) &&
           (itemType.isEmpty() || itemType == type.itemType());
}

namespace {

// An item or work item by the four words: the primary one from the state, else from the server,
// fetched once into the cache; any other from the server every time.
template <class Handle>
Handle itemByWords(SMRepObject_proxy &object, bool primary, Handle &cache, int &cached,
                   Handle (SMRepObject_proxy::*stored)(),
                   Handle (SMRepObject_proxy::*remote)(int, const String &, const String &, int), int compNr,
                   const String &labelType, const String &itemType, int itemNr)
{
    // The cache has room for one handle, so words that are not primary must bypass it.
    if (!primary) return (object.*remote)(compNr, labelType, itemType, itemNr);
    if (!cached) {
        cache = (object.*stored)();
        // The stored handle is tried first; just when it is null does the server get the four
        // words.
        if (!cache) cache = (object.*remote)(compNr, labelType, itemType, itemNr);
        // A separate flag instead of a test on the handle: a null answer counts as fetched too and
        // is not asked for again.
        cached = 1;
    }
    return cache;
}

}  // namespace

Item SMObject::getItem(int compNr, const String &labelType, const String &itemType, int itemNr)
{
    // The member pointers choose between the handle in the state and the server call; item_ and
    // itemCached_ are passed by reference and filled there.
    return itemByWords(*repObject_.operator->(), isPrimary(compNr, labelType, itemType, itemNr), item_, itemCached_,
                       &SMRepObject_proxy::item, &SMRepObject_proxy::getItem, compNr, labelType, itemType, itemNr);
}

WorkItem SMObject::getWorkItem(int compNr, const String &labelType, const String &itemType, int itemNr)
{
    return itemByWords(*repObject_.operator->(), isPrimary(compNr, labelType, itemType, itemNr), workItem_,
                       workItemCached_, &SMRepObject_proxy::workItem, &SMRepObject_proxy::getWorkItem, compNr,
                       labelType, itemType, itemNr);
}

// Runs at the start of each property query and returns at once when a fill has succeeded. An
// object without a work item or component also counts as filled, with no properties, provided no
// message was raised.
void SMObject::fillProperties()
{
    if (propertiesFilled_) return;
    const int before = ExceptionHandler::current()->count();
    if (getSemType().scope() == SMType::itemScope) {
        const WorkItem workItem = primaryWorkItem();
        const ItemProperties properties = workItem ? workItem->properties() : ItemProperties();
        if (properties) properties_.addAll(properties->properties());
    } else if (const Component component = firstComponent()) {
        // Values left by a fill that raised do no harm on a retry, since the cache replaces them
        // by name.
        properties_.addAll(component->properties());
    }
    // A fill that raised stays undone, so the next query tries again.
    if (ExceptionHandler::current()->count() == before) propertiesFilled_ = 1;
}

ORB_Sequence<PropertyValue> SMObject::getProperties()
{
    fillProperties();
    // After a failed fill the result is empty, even if some values already reached the cache.
    return propertiesFilled_ ? properties_.properties() : ORB_Sequence<PropertyValue>();
}

PropertyValue SMObject::findProperty(const String &name)
{
    fillProperties();
    return propertiesFilled_ ? properties_.find(name) : PropertyValue();
}

String SMObject::getPropertyValue(const String &name)
{
    fillProperties();
    return propertiesFilled_ ? properties_.valueOf(name) : String();
}

// The six public opposite queries end here and differ just in item and direction; those without a
// name pass a null Item.
int SMObject::namedOpposites(const SMType &connType, const SMType &oppositeType, const Item &item, int direction,
                             VtList<SMObject> &list)
{
    // The count must be read before the remote call, because appendObjects compares against it to
    // tell whether that call raised a message.
    const int before = ExceptionHandler::current()->count();
    return model_->appendObjects(repObject_->getOppositeObjects(connType.name(), oppositeType.name(), item, direction),
                                 before, list);
}

int SMObject::getOppositeObjects(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, Item(), both, list);
}

int SMObject::getOppositeObjectsIn(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, Item(), incoming, list);
}

int SMObject::getOppositeObjectsOut(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, Item(), outgoing, list);
}

int SMObject::getNamedOppositeObjects(const SMType &connType, const SMType &oppositeType, const Item &item,
                                      VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, item, both, list);
}

int SMObject::getNamedOppositeObjectsIn(const SMType &connType, const SMType &oppositeType, const Item &item,
                                        VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, item, incoming, list);
}

int SMObject::getNamedOppositeObjectsOut(const SMType &connType, const SMType &oppositeType, const Item &item,
                                         VtList<SMObject> &list)
{
    return namedOpposites(connType, oppositeType, item, outgoing, list);
}

int SMObject::getSuperiorObjects(const SMType &type, VtList<SMObject> &list)
{
    const int before = ExceptionHandler::current()->count();
    return model_->appendObjects(repObject_->getSuperiorObjects(type.name()), before, list);
}

int SMObject::getSubordinateObjects(const SMType &type, VtList<SMObject> &list)
{
    const int before = ExceptionHandler::current()->count();
    return model_->appendObjects(repObject_->getSubordinateObjects(type.name()), before, list);
}

// Does not use appendObjects, as the list takes SMConnector pointers and the objects must be
// narrowed first. The direction is applied by the server, not here.
int SMObject::connectors(const SMType &connType, const SMType &oppositeType, int direction, VtList<SMConnector> &list)
{
    const int before = ExceptionHandler::current()->count();
    const ORB_Sequence<SMRepConnector> answer =
        repObject_->getConnectors(connType.name(), oppositeType.name(), direction);
    if (ExceptionHandler::current()->count() > before) return -1;
    // The cast drops null objects and those that are no connectors: if one of 3 answers yields no
    // client object, 2 are appended and the result is still 0.
    for (int i = 0; i < answer.count(); ++i)
        if (auto *connector = dynamic_cast<SMConnector *>(model_->objectFor(answer.elementAt(i))))
            list.append(connector);
    return 0;
}

int SMObject::getConnectors(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list)
{
    return connectors(connType, oppositeType, both, list);
}

int SMObject::getConnectorsIn(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list)
{
    return connectors(connType, oppositeType, incoming, list);
}

int SMObject::getConnectorsOut(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list)
{
    return connectors(connType, oppositeType, outgoing, list);
}

}  // namespace pim
