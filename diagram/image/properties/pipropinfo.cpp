/*
 * Runs the life of one property set: bind an object, load its values and references into records,
 * collect changes, send them and let go. The ItemProperties overloads resolve the work item and
 * pass it to the PropertyObject ones. loadContents serves both load and read, and its copy flag
 * tells the object's own records from New copies. The factories need not store what they make,
 * because a record's constructor enters it in the lists and its destructor takes it out.
 */
#include "diagram/image/handleidentity.h"
#include "diagram/image/properties/pipropinfo.h"

#include "diagram/image/changelists.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/imagemessages.h"
#include "diagram/image/itemdelta.h"
#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/piproperty.h"
#include "repository/content/diagram.h"
#include "repository/content/itemproperties.h"
#include "repository/content/workitem.h"
#include "repository/model/propertyitemref.h"
#include "repository/model/propertyvalue.h"

namespace pim {

using namespace imagemessages;

PIPropInfo::PIPropInfo() = default;

PIPropInfo::~PIPropInfo()
{
    // Each load still running, nested ones included, learns here that its information is gone. The
    // watches live on the stack frames of loadContents and so outlast this object.
    for (LoadWatch *watch = loadWatch_; watch; watch = watch->outer) watch->deleted = true;
    // Still set, fileInfo_ keeps quit from ending the image's editing remotely.
    if (fileInfo_) fileInfo_->forgetPropertyInfo();
    PIPropInfo::quit();
    fileInfo_ = nullptr;
}

void *PIPropInfo::castTo(const std::type_info &type)
{
    return castToSelfOr<PIPropInfo, RTTI>(this, type);
}

// clearing_ keeps the record destructors from leaving deletion records. The remote quit comes
// first, while object_ is still bound. Each deleted record takes itself out of its list, which
// ends the loops, and references held by a property go with it.
void PIPropInfo::quit()
{
    clearing_ = 1;
    if (!fileInfo_ && !object_.isNull() && editing_ == 1) object_->quit();
    releaseChangeList(propertyChanges_);
    releaseChangeList(itemRefChanges_);
    while (!properties().isEmpty()) delete properties().first();
    while (!unownedItemRefs_.isEmpty()) delete unownedItemRefs_.first();
    object_ = PropertyObject();
    editing_ = 0;
    clearing_ = 0;
}

// The copies derive their new identities from object_, so an unbound information is refused before
// anything is fetched.
int PIPropInfo::read(const PropertyObject &other)
{
    if (object_.isNull() || other.isNull()) {
        raiseRefusal(unbound, cannotLoad, messageNameOf(other));
        return -1;
    }
    return loadContents(other, 1);
}

int PIPropInfo::read(const ItemProperties &other)
{
    return read(workItemOf(other));
}

// A null object is refused only after the old binding has been dropped, so the information is then
// unbound. edit tests for null earlier and keeps the old binding.
int PIPropInfo::load(const PropertyObject &object)
{
    if (refuses(object)) return -1;
    if (!object_.isNull()) quit();
    object_ = object;
    if (object.isNull()) {
        raiseRefusal(unbound, cannotLoad, "?");
        return -1;
    }
    return loadContents(object, 0);
}

int PIPropInfo::load(const ItemProperties &object)
{
    return load(workItemOf(object));
}

int PIPropInfo::edit(const PropertyObject &object)
{
    if (refuses(object)) return -1;
    if (object.isNull()) {
        raiseRefusal(unbound, cannotEdit, "?");
        return -1;
    }
    if (load(object) != 0) return -1;
    // If the remote edit() fails, the object stays bound and its properties stay loaded, but
    // editing_ is not set here.
    if (object_->edit() != 0) return -1;
    editing_ = 1;
    return 0;
}

int PIPropInfo::edit(const ItemProperties &object)
{
    return edit(workItemOf(object));
}

int PIPropInfo::bindForEdit(const PropertyObject &object)
{
    if (refuses(object)) return -1;
    if (object.isNull()) {
        raiseRefusal(unbound, cannotEdit, "?");
        return -1;
    }
    if (!object_.isNull()) quit();
    object_ = object;
    if (object_->edit() != 0) return -1;
    editing_ = 1;
    return 0;
}

int PIPropInfo::save()
{
    if (object_.isNull()) {
        raiseRefusal(unbound, cannotSave, "?");
        return -1;
    }
    if (!editing_) {
        raiseRefusal(notEditing, cannotSave, object_->text());
        return -1;
    }
    const ORB_RecordList<PIProperty> properties = newestFirst(propertyChanges_);
    const ORB_RecordList<PIPropItemRef> itemRefs = newestFirst(itemRefChanges_);
    ORB_Sequence<ItemDelta> itemChanges;
    if (object_->saveProperties(properties, itemRefs, itemChanges) != 0) return -1;
    commitChanges();
    return 0;
}

PIProperty *PIPropInfo::findProperty(const PropertyValue &value)
{
    return value.isNull() ? nullptr : properties_.newest(identityOf(value));
}

// Searches from the end, so of several properties with one name the latest added wins.
PIProperty *PIPropInfo::findProperty(const String &name)
{
    const VtList<PIProperty> &all = properties();
    for (int i = all.count() - 1; i >= 0; --i)
        if (all[i]->name() == name) return all[i];
    return nullptr;
}

PIProperty *PIPropInfo::newProperty(const PropertyValue &value, int copy)
{
    return new PIProperty(this, value, copy);  // owned by properties
}

PIProperty *PIPropInfo::newProperty(const String &name, const String &value)
{
    return new PIProperty(this, name, value);  // owned by properties
}

String PIPropInfo::getProperty(const String &name)
{
    const PIProperty *property = findProperty(name);
    return property ? property->value() : String();
}

void PIPropInfo::changeProperty(const String &name, const String &value)
{
    if (value.isEmpty()) {
        removeProperty(name);
    } else if (PIProperty *property = findProperty(name)) {
        property->setValue(value);
    } else {
        newProperty(name, value);
    }
}

// An unknown name gives null, and deleting null does nothing. For a property that is found, the
// destructor does the list work.
void PIPropInfo::removeProperty(const String &name)
{
    delete findProperty(name);
}

PIPropItemRef *PIPropInfo::findItemRef(const PropertyItemRef &itemRef)
{
    if (itemRef.isNull()) return nullptr;
    // Only the references of the properties held are reached.
    return itemRefIndex_.newest(identityOf(itemRef), [](PIPropItemRef *candidate) { return candidate->property(); });
}

PIPropItemRef *PIPropInfo::newItemRef(const PropertyItemRef &itemRef, int copy)
{
    return new PIPropItemRef(this, itemRef, copy);  // owned by its property, or here
}

int PIPropInfo::loadContents(const PropertyObject &object, int copy)
{
    // The caller's handle may be this information's own, which goes if the information does.
    const PropertyObject loaded = object;
    ORB_Sequence<PropertyValue> values;
    ORB_Sequence<PropertyItemRef> itemRefs;
    if (loaded.isNull() || loaded->loadProperties(values, itemRefs) != 0) return -1;
    LoadWatch watch{loadWatch_};
    loadWatch_ = &watch;
    const bool whole = loadRecords(values, itemRefs, copy, watch);
    // loadWatch_ is a member, so it is restored only while the information still exists; the code
    // after it uses locals alone.
    if (!watch.deleted) loadWatch_ = watch.outer;
    if (whole) return 0;
    raiseRefusal(deletedWhileLoading, cannotLoad, messageNameOf(loaded));
    return -1;
}

// The watch is read after each record is made and stays readable even when this object is gone.
// Values sent as a, b, c end up in properties as c, b, a, so findProperty by name, which starts at
// the end, meets a first.
bool PIPropInfo::loadRecords(const ORB_Sequence<PropertyValue> &values, const ORB_Sequence<PropertyItemRef> &itemRefs,
                             int copy, const LoadWatch &watch)
{
    // The properties exist before any reference looks for its property.
    for (int i = values.count() - 1; i >= 0; --i)
        if (!newProperty(values.elementAt(i), copy) || watch.deleted) return false;
    for (int i = itemRefs.count() - 1; i >= 0; --i)
        if (!newItemRef(itemRefs.elementAt(i), copy) || watch.deleted) return false;
    return true;
}

void PIPropInfo::commitChanges()
{
    commitChangeList(propertyChanges_);
    commitChangeList(itemRefChanges_);
}

void PIPropInfo::removePropertyChange(PIProperty *property)
{
    removeEntry(propertyChanges_, property);
}

void PIPropInfo::removeItemRefChange(PIPropItemRef *itemRef)
{
    removeEntry(itemRefChanges_, itemRef);
}

void PIPropInfo::attachProperty(PIProperty *property)
{
    properties_.append(property);
}

void PIPropInfo::detachProperty(PIProperty *property)
{
    properties_.remove(property);
}

void PIPropInfo::indexItemRef(PIPropItemRef *itemRef)
{
    itemRefIndex_.add(itemRef);
}

void PIPropInfo::unindexItemRef(PIPropItemRef *itemRef)
{
    itemRefIndex_.remove(itemRef);
}

// An unattached information refuses nothing here, not even null; the callers test for null
// themselves.
bool PIPropInfo::refuses(const PropertyObject &object) const
{
    return fileInfo_ && !(ORB_object(object) == ORB_object(fileInfo_->diagram()));
}

// A null argument stays null, so that the PropertyObject overload makes the refusal.
PropertyObject PIPropInfo::workItemOf(const ItemProperties &properties)
{
    return properties.isNull() ? PropertyObject() : PropertyObject(properties->workItem());
}

}  // namespace pim
