/*
 * Ties a stretch of a property's text to the item it names. A reference is held by its property
 * or, when that was not loaded, by the owner's list of unowned references; with an owner it is
 * indexed by identity either way. updateNames takes the names from the property's text, and item()
 * looks the item up later, on demand and only during editing. Destruction undoes the list entries
 * and may leave a deletion record.
 */
#include "diagram/image/changelists.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/properties/pipropitemref.h"

#include "diagram/image/itemrefname.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/piproperty.h"
#include "diagram/image/scopecode.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/itemkeeper.h"
#include "repository/model/project.h"
#include "repository/model/propertyitemref.h"
#include "repository/model/propertyobject.h"
#include "repository/model/propertyvalue.h"

namespace pim {

PIPropItemRef::PIPropItemRef() = default;

PIPropItemRef::PIPropItemRef(const PIPropItemRef &other)
    : PIObject(other), propertyId_(other.propertyId_), type_(other.type_), scope_(other.scope_),
      qualItem_(other.qualItem_), nameBegin_(other.nameBegin_), nameLength_(other.nameLength_),
      spacedName_(other.spacedName_), name_(other.name_), item_(other.item_)
{}

PIPropItemRef::PIPropItemRef(const PIPropItemRef &deleted, DeletionRecord)
    : PIObject(deleted, deletionRecord), propertyId_(deleted.propertyId_), type_(deleted.type_), scope_(deleted.scope_),
      qualItem_(deleted.qualItem_), nameBegin_(deleted.nameBegin_), nameLength_(deleted.nameLength_),
      spacedName_(deleted.spacedName_), name_(deleted.name_), item_(deleted.item_)
{
    if (deleted.propInfo()) deleted.propInfo()->addItemRefChange(this);
}

PIPropItemRef::PIPropItemRef(PIPropInfo *owner, const PropertyItemRef &itemRef, int copy)
    : PIObject(owner, itemRef, copy)
{
    if (!itemRef.isNull()) {
        propertyId_ = identityOf(itemRef->property());
        type_ = itemRef->initialType();
        scope_ = ScopeCode::scopeFromItemScope(itemRef->initialScope());
        qualItem_ = itemRef->qualItem();
        nameBegin_ = itemRef->nameBegin();
        nameLength_ = itemRef->nameLength();
        item_ = itemRef->item();
    }
    if (owner) {
        owner->indexItemRef(this);
        property_ = owner->findProperty(PropertyValue(propertyId_));
        if (property_) {
            property_->addItemRef(this);
            // For a copy, propertyId_ still names the source's property at this point. The obid of
            // the record found is the copy's own new identity.
            propertyId_ = property_->obid();
        } else {
            owner->addUnownedItemRef(this);
        }
        if (state() != Unchanged) owner->addItemRefChange(this);
    }
    // Runs last because the names come from the text of property_, which is set above.
    updateNames();
}

// property must not be null, as its owner and identity are read at once. The record starts as New
// and so goes straight into the owner's change list; a property without an owner still holds the
// reference.
PIPropItemRef::PIPropItemRef(PIProperty *property, const String &type, int scopeCode, int nameBegin, int nameLength)
    : PIObject(property->propInfo(), "PropertyItemRef"), propertyId_(property->obid()), type_(type), scope_(scopeCode),
      nameBegin_(nameBegin), nameLength_(nameLength), property_(property)
{
    property->addItemRef(this);
    if (PIPropInfo *owner = propInfo()) {
        owner->indexItemRef(this);
        owner->addItemRefChange(this);
    }
    updateNames();
}

PIPropItemRef &PIPropItemRef::operator=(const PIPropItemRef &other)
{
    if (this == &other) return *this;
    PIObject::operator=(other);
    propertyId_ = other.propertyId_;
    type_ = other.type_;
    scope_ = other.scope_;
    qualItem_ = other.qualItem_;
    nameBegin_ = other.nameBegin_;
    nameLength_ = other.nameLength_;
    spacedName_ = other.spacedName_;
    name_ = other.name_;
    item_ = other.item_;
    // Together with the owner lost above, this makes the destructor leave the lists alone.
    property_ = nullptr;
    return *this;
}

// Leaving the property's list lets the loop in the property's destructor end, and happens even
// without an owner. The old change entry goes before the deletion record is added.
PIPropItemRef::~PIPropItemRef()
{
    PIPropInfo *owner = propInfo();
    if (property_)
        property_->removeItemRef(this);
    else if (owner)
        owner->removeUnownedItemRef(this);
    if (!owner) return;
    owner->unindexItemRef(this);
    if (state() != Unchanged) owner->removeItemRefChange(this);
    if (leavesDeletionRecord()) new PIPropItemRef(*this, deletionRecord);  // owned by itemRefChanges
}

void *PIPropItemRef::castTo(const std::type_info &type)
{
    return castToSelfOr<PIPropItemRef, PIObject>(this, type);
}

void PIPropItemRef::setState(int state)
{
    followStep(moveState(state), propInfo(), this, &PIPropInfo::addItemRefChange, &PIPropInfo::removeItemRefChange);
}

void PIPropItemRef::setNameBegin(int nameBegin)
{
    ItemRefName::changeSpan(*this, nameBegin_, nameBegin);
}

void PIPropItemRef::setNameLength(int nameLength)
{
    ItemRefName::changeSpan(*this, nameLength_, nameLength);
}

// Reads the item as stored; unlike item(), it starts no lookup for one still unknown.
OBID PIPropItemRef::itemId()
{
    return identityOf(item_);
}

void PIPropItemRef::setScope(int scopeCode)
{
    // A code equal to the present one, or outside the range scopePhase to noScope, is ignored
    // without a message and the state stays as it was.
    if (scopeCode == scope_ || scopeCode < ScopeCode::scopePhase || scopeCode > ScopeCode::noScope) return;
    scope_ = scopeCode;
    setState(Changed);
}

void PIPropItemRef::updateNames()
{
    // A reference whose property was not loaded has no text to name.
    ItemRefName names = ItemRefName::of(property_ ? property_->value() : String(), nameBegin_, nameLength_);
    // An item found earlier belonged to the old name; item() looks again when next asked.
    item_ = Item();
    spacedName_ = names.spacedName;
    name_ = names.name;
}

// An item already known is returned at once. A lookup needs a name, an owner that is editing and a
// bound object. One that yields nothing leaves item_ null, so the next call tries again.
Item PIPropItemRef::item()
{
    PIPropInfo *owner = propInfo();
    if (!item_.isNull() || name_.isEmpty() || !owner || !owner->editing() || owner->object().isNull()) return item_;
    const ItemKeeper keeper = owner->object()->itemKeeper();
    if (keeper.isNull()) return item_;
    // A keeper without a project cannot name the item's project; the item stays unknown.
    const Project project = keeper->project();
    if (project.isNull()) return item_;
    item_ = project->findCreateItem(name_, type_, qualItem_);
    return item_;
}

ORB_ostream &operator<<(ORB_ostream &stream, const PIPropItemRef &record)
{
    stream << static_cast<const PIObject &>(record);
    stream << record.propertyId_ << record.type_ << record.scope_;
    stream << record.qualItem_;
    stream << record.nameBegin_ << record.nameLength_ << record.spacedName_ << record.name_;
    return stream << record.item_;
}

// The order must match the operator above field for field. The property travels only as
// propertyId_; property_ is not read.
MemRecStream &operator>>(MemRecStream &stream, PIPropItemRef &record)
{
    stream >> static_cast<PIObject &>(record);
    stream >> record.propertyId_ >> record.type_ >> record.scope_;
    stream >> record.qualItem_;
    stream >> record.nameBegin_ >> record.nameLength_ >> record.spacedName_ >> record.name_;
    stream >> record.item_;
    return stream;
}

}  // namespace pim
