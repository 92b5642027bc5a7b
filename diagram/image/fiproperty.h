#pragma once

// The record of one property of a diagram part in a file image: the identity of its owning part,
// its name and its value. Its owner holds it in its properties; new, changed and deleted
// properties stand in the image's propertyChanges.
//
// Slots: 0 destructor, 1 setState, 2 setValue. Derived classes rely on this order; nothing may
// be inserted.
//
// On the wire: OBID obid, OBID copiedFrom, int state, OBID ownerId, string name, string value.

#include "diagram/image/fiobject.h"
#include "foundation/text/string.h"

namespace pim {

class FIPart;
class PropertyValue;

class FIProperty : public FIObject {
public:
    FIProperty();
    FIProperty(const FIProperty &other);
    FIProperty(const FIProperty &deleted, DeletionRecord);
    // The value's owning part is looked up in the image; a copy enters propertyChanges.
    FIProperty(FIFileInfo *image, const PropertyValue &value, int copy);
    // A new property of the owner, in the owner's image.
    FIProperty(FIPart *owner, const String &name, const String &value);
    // The persistent fields; the target loses its image and its owner.
    FIProperty &operator=(const FIProperty &other);

    ~FIProperty() override;
    void setState(int state) override;
    // Only on a property with an owner and an image, and only when the value differs: stored,
    // and the property Changed.
    virtual void setValue(const String &value);

    const OBID &ownerId() const { return ownerId_; }
    const String &name() const { return name_; }
    const String &value() const { return value_; }
    FIPart *owner() const { return owner_; }

    // A deletion record taken back by its part with a new value (FIPart::setProperty): attached
    // again, Changed, still in propertyChanges, with the identity it was stored under.
    void revive(FIPart *owner, const String &value);

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIProperty &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIProperty &record);

private:
    OBID ownerId_;
    String name_;
    String value_;
    FIPart *owner_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIProperty &record);
MemRecStream &operator>>(MemRecStream &stream, FIProperty &record);

}  // namespace pim
