/*
 * Manages the properties a part owns and routes every edit by name to an existing property, a
 * pending deletion or a new record. Properties attach and detach themselves through their
 * constructor, destructor and revive, so the list follows their lifetime.
 */
#include "diagram/image/fipart.h"

#include "diagram/image/fifileinfo.h"
#include "diagram/image/fiproperty.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/diagrampart.h"

namespace pim {

FIPart::FIPart() = default;

FIPart::FIPart(const FIPart &other) : FIObject(other) {}

FIPart::FIPart(const FIPart &deleted, DeletionRecord) : FIObject(deleted, deletionRecord) {}

FIPart::FIPart(FIFileInfo *image, const DiagramPart &part, int copy) : FIObject(image, part, copy) {}

FIPart::FIPart(FIFileInfo *image, const String &className) : FIObject(image, className) {}

FIPart &FIPart::operator=(const FIPart &other)
{
    FIObject::operator=(other);
    return *this;
}

FIPart::~FIPart()
{
    // Observers see the record expire before its properties are destroyed; left to the member's
    // own destruction, this would come after the loop.
    lifetime_.reset();
    while (!properties_.isEmpty()) delete properties_.first();
}

std::weak_ptr<const void> FIPart::lifetime() const
{
    if (!lifetime_) lifetime_ = std::make_shared<int>(0);
    return lifetime_;
}

FIProperty *FIPart::createProperty(const String &name, const String &value)
{
    // No check for the name is made here. A second property of the same name hides the first from
    // findProperty, which searches from the end.
    return new FIProperty(this, name, value);  // owned by this part's properties
}

FIProperty *FIPart::findProperty(const String &name)
{
    for (int i = properties_.count() - 1; i >= 0; --i)
        if (properties_[i]->name() == name) return properties_[i];
    return nullptr;
}

String FIPart::getProperty(const String &name)
{
    const FIProperty *property = findProperty(name);
    return property ? property->value() : String();
}

void FIPart::setProperty(const String &name, const String &value)
{
    if (value.isEmpty()) {
        removeProperty(name);
        return;
    }
    if (FIProperty *property = findProperty(name)) {
        property->setValue(value);
        return;
    }
    // If a stored "a" is removed and then set again, its deletion record becomes Changed under the
    // old identity, instead of a deletion standing beside a New property.
    if (FIFileInfo *image = fileInfo()) {
        if (FIProperty *pending = image->pendingPropertyDeletion(obid(), name)) {
            pending->revive(this, value);
            return;
        }
    }
    createProperty(name, value);
}

void FIPart::removeProperty(const String &name)
{
    // The property's destructor detaches it from the list; deleting null does nothing.
    delete findProperty(name);
}

void FIPart::attachProperty(FIProperty *property)
{
    properties_.append(property);
}

void FIPart::detachProperty(FIProperty *property)
{
    properties_.remove(property);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIPart &record)
{
    return stream << static_cast<const FIObject &>(record);
}

MemRecStream &operator>>(MemRecStream &stream, FIPart &record)
{
    return stream >> static_cast<FIObject &>(record);
}

}  // namespace pim
