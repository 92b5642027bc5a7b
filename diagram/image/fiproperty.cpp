/*
 * Ties a named value to its owning part and to the image's propertyChanges. Constructors attach
 * the property to its owner, or to the image's unowned records when a loaded one finds none, and
 * the destructor undoes this. A deleted property lives on as a detached record until revive puts
 * it back.
 */
#include "diagram/image/changelists.h"
#include "diagram/image/fiproperty.h"

#include "diagram/image/fifileinfo.h"
#include "diagram/image/fipart.h"
#include "diagram/image/handleidentity.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/diagrampart.h"
#include "repository/model/propertyvalue.h"

namespace pim {

FIProperty::FIProperty() = default;

FIProperty::FIProperty(const FIProperty &other)
    : FIObject(other), ownerId_(other.ownerId_), name_(other.name_), value_(other.value_)
{}

FIProperty::FIProperty(const FIProperty &deleted, DeletionRecord)
    : FIObject(deleted, deletionRecord), ownerId_(deleted.ownerId_), name_(deleted.name_), value_(deleted.value_)
{
    if (deleted.fileInfo()) deleted.fileInfo()->addPropertyChange(this);
}

FIProperty::FIProperty(FIFileInfo *image, const PropertyValue &value, int copy) : FIObject(image, value, copy)
{
    if (!value.isNull()) {
        name_ = value->name();
        value_ = value->value();
        const PropertyObject object = value->object();
        ownerId_ = identityOf(object);
        if (image) owner_ = image->findPart(DiagramPart(ORB_object(object)));
    }
    if (owner_) {
        owner_->attachProperty(this);
        // The part found may be a copy of the original owner, so its own identity replaces the one
        // read.
        ownerId_ = owner_->obid();
    } else if (image) {
        image->addUnowned(this);
    }
    if (image && state() != Unchanged) image->addPropertyChange(this);
}

FIProperty::FIProperty(FIPart *owner, const String &name, const String &value)
    : FIObject(owner->fileInfo(), "PropertyValue"), ownerId_(owner->obid()), name_(name), value_(value), owner_(owner)
{
    owner_->attachProperty(this);
    if (fileInfo()) fileInfo()->addPropertyChange(this);
}

FIProperty &FIProperty::operator=(const FIProperty &other)
{
    FIObject::operator=(other);
    ownerId_ = other.ownerId_;
    name_ = other.name_;
    value_ = other.value_;
    owner_ = nullptr;
    return *this;
}

FIProperty::~FIProperty()
{
    // A copy or deletion record has no image and returns early, so whoever deletes one must take
    // it out of propertyChanges first. For the others the old entry goes before the deletion
    // record enters the list.
    FIFileInfo *image = fileInfo();
    if (owner_)
        owner_->detachProperty(this);
    else if (image)
        image->removeUnowned(this);
    if (!image) return;
    if (state() != Unchanged) image->removePropertyChange(this);
    if (leavesDeletionRecord()) new FIProperty(*this, deletionRecord);  // owned by propertyChanges
}

void FIProperty::setState(int state)
{
    followStep(moveState(state), fileInfo(), this, &FIFileInfo::addPropertyChange, &FIFileInfo::removePropertyChange);
}

void FIProperty::setValue(const String &value)
{
    if (!owner_ || !fileInfo() || value == value_) return;
    value_ = value;
    setState(Changed);
}

void FIProperty::revive(FIPart *owner, const String &value)
{
    // Owner and image are restored before setState, which reaches propertyChanges through the
    // image. The value is assigned directly because setValue returns early on an equal text:
    // removing "red" and setting "red" again must still turn Deleted into Changed.
    owner_ = owner;
    rejoin(owner->fileInfo());
    owner_->attachProperty(this);
    value_ = value;
    setState(Changed);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIProperty &record)
{
    if (stream.ok())
        stream << static_cast<const FIObject &>(record) << record.ownerId_ << record.name_ << record.value_;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, FIProperty &record)
{
    if (stream.ORB_istream::ok()) stream >> static_cast<FIObject &>(record);
    // The stream is tested again so that a failed base read leaves the owner, name and value
    // untouched.
    if (stream.ORB_istream::ok()) stream >> record.ownerId_ >> record.name_ >> record.value_;
    return stream;
}

}  // namespace pim
