#pragma once

// A record of a diagram part that carries properties: every component, label and item reference
// of a file image. The part owns its FIProperty records, in the order they were attached.
//
// Slots, after FIObject's (0 destructor, 1 setState): 2 createProperty, 3 findProperty,
// 4 getProperty, 5 setProperty, 6 removeProperty. Derived classes (the editor's components)
// rely on this order; nothing may be inserted.
//
// On the wire: FIObject's fields only; the properties travel as records of their own.

#include "diagram/image/fiobject.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

#include <memory>

namespace pim {

class DiagramPart;
class FIProperty;

class FIPart : public FIObject {
public:
    FIPart();
    // The copies leave the properties behind.
    FIPart(const FIPart &other);
    FIPart(const FIPart &deleted, DeletionRecord);
    FIPart(FIFileInfo *image, const DiagramPart &part, int copy);
    FIPart(FIFileInfo *image, const String &className);
    FIPart &operator=(const FIPart &other);

    // Deletes the properties, each by the deletion rule.
    ~FIPart() override;
    // A new property of this part (New, in the image's propertyChanges).
    virtual FIProperty *createProperty(const String &name, const String &value);
    // The property of exactly that name attached last; null when none.
    virtual FIProperty *findProperty(const String &name);
    // Its value, else the empty text.
    virtual String getProperty(const String &name);
    // An empty value removes the property; a property of the name takes the value; else a
    // pending deletion of this part's property of the name is taken back, Changed, with its
    // stored identity; else a new property.
    virtual void setProperty(const String &name, const String &value);
    // Deletes the property of the name (its deletion rule applies); nothing when there is none.
    virtual void removeProperty(const String &name);

    // For FIProperty, which keeps the list in step with its owner.
    void attachProperty(FIProperty *property);
    void detachProperty(FIProperty *property);

    const VtList<FIProperty> &properties() const { return properties_; }

    // Expires when the record goes. What shows the record without owning it (a script's
    // snapshot) asks here whether it may still read it; a copy of the record has its own.
    std::weak_ptr<const void> lifetime() const;

private:
    VtList<FIProperty> properties_;  // owned
    // Made on the first question: most records are never watched.
    mutable std::shared_ptr<const void> lifetime_;
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIPart &record);
MemRecStream &operator>>(MemRecStream &stream, FIPart &record);

}  // namespace pim
