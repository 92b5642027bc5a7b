/*
 * Keeps a property in step with its owner's lists and with the item references in its text.
 * Construction enters the property in those lists, a change of value runs through setState to the
 * references, and destruction undoes the entries and may leave a deletion record in their place. A
 * property without an owner, such as an element of a sequence, touches no owner's list.
 */
#include "diagram/image/changelists.h"
#include "diagram/image/properties/piproperty.h"

#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/pipropitemref.h"
#include "orb/wire/memrecstream.h"
#include "repository/model/propertyvalue.h"

namespace pim {

PIProperty::PIProperty() = default;

PIProperty::PIProperty(const PIProperty &other) : PIObject(other), name_(other.name_), value_(other.value_) {}

PIProperty::PIProperty(const PIProperty &deleted, DeletionRecord)
    : PIObject(deleted, deletionRecord), name_(deleted.name_), value_(deleted.value_)
{
    // The owner is reached through the property being destroyed, because this record's own
    // propInfo() is null.
    if (deleted.propInfo()) deleted.propInfo()->addPropertyChange(this);
}

PIProperty::PIProperty(PIPropInfo *owner, const PropertyValue &value, int copy) : PIObject(owner, value, copy)
{
    if (!value.isNull()) {
        name_ = value->name();
        value_ = value->value();
    }
    join();
}

PIProperty::PIProperty(PIPropInfo *owner, const String &name, const String &value)
    : PIObject(owner, "PropertyValue"), name_(name), value_(value)
{
    join();
}

void PIProperty::join()
{
    PIPropInfo *owner = propInfo();
    if (!owner) return;
    owner->attachProperty(this);
    if (state() != Unchanged) owner->addPropertyChange(this);
}

PIProperty &PIProperty::operator=(const PIProperty &other)
{
    if (this == &other) return *this;
    PIObject::operator=(other);
    name_ = other.name_;
    value_ = other.value_;
    return *this;
}

// Each deleted reference takes itself out of itemRefs_, which ends the loop. The property's own
// change entry is removed before its deletion record is added, so the one replaces the other; a
// New property just drops out.
PIProperty::~PIProperty()
{
    while (!itemRefs_.isEmpty()) delete itemRefs_.first();
    PIPropInfo *owner = propInfo();
    if (!owner) return;
    if (state() != Unchanged) owner->removePropertyChange(this);
    if (leavesDeletionRecord()) new PIProperty(*this, deletionRecord);  // owned by propertyChanges
    owner->detachProperty(this);
}

void *PIProperty::castTo(const std::type_info &type)
{
    return castToSelfOr<PIProperty, PIObject>(this, type);
}

void PIProperty::setState(int state)
{
    if (state == Changed) {
        for (int i = 0; i < itemRefs_.count(); ++i) {
            itemRefs_[i]->setState(Changed);
            itemRefs_[i]->updateNames();
        }
    }
    followStep(moveState(state), propInfo(), this, &PIPropInfo::addPropertyChange, &PIPropInfo::removePropertyChange);
}

void PIProperty::setValue(const String &value)
{
    if (value == value_) return;
    // Stored before setState, which makes the references recompute their names from this text.
    value_ = value;
    setState(Changed);
}

ORB_ostream &operator<<(ORB_ostream &stream, const PIProperty &record)
{
    stream << static_cast<const PIObject &>(record);
    return stream << record.name_ << record.value_;
}

MemRecStream &operator>>(MemRecStream &stream, PIProperty &record)
{
    stream >> static_cast<PIObject &>(record);
    stream >> record.name_ >> record.value_;
    return stream;
}

}  // namespace pim
