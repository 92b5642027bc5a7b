#pragma once

// One property of a property information: its name and value text, and the item references in
// that text, which it owns. Its owner holds it in its properties; new, changed and deleted
// properties stand in the owner's propertyChanges.
//
// Slots, after PIObject's (0 destructor, 1 typeInfo, 2 castTo, 3 setState): 4 setValue. The Tcl
// class of properties relies on this order; nothing may be inserted.
//
// On the wire: PIObject's fields, then string name, string value.

#include "diagram/image/properties/piobject.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class PIPropItemRef;
class PropertyValue;

class PIProperty : public PIObject {
public:
    // Also the elements of the sequences a save sends.
    PIProperty();
    PIProperty(const PIProperty &other);
    // Enters the owner's propertyChanges, which owns it.
    PIProperty(const PIProperty &deleted, DeletionRecord);
    // Both enter the owner's properties; a copy (New) also its propertyChanges.
    PIProperty(PIPropInfo *owner, const PropertyValue &value, int copy);
    PIProperty(PIPropInfo *owner, const String &name, const String &value);
    // Identities, state, name and value; the item references are not copied.
    PIProperty &operator=(const PIProperty &other);

    // Deletes the item references, then the deletion rule; it leaves the owner's properties.
    ~PIProperty() override;
    void *castTo(const std::type_info &type) override;
    // Changed marks every item reference Changed (a New one stays New) and recomputes its names.
    void setState(int state) override;
    // An equal text changes nothing; else the value is stored and the property Changed.
    virtual void setValue(const String &value);

    // For PIPropItemRef, which keeps the list in step with its property.
    void addItemRef(PIPropItemRef *itemRef) { itemRefs_.append(itemRef); }
    void removeItemRef(PIPropItemRef *itemRef) { itemRefs_.remove(itemRef); }

    const String &name() const { return name_; }
    const String &value() const { return value_; }
    const VtList<PIPropItemRef> &itemRefs() const { return itemRefs_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const PIProperty &record);
    friend MemRecStream &operator>>(MemRecStream &stream, PIProperty &record);

private:
    void join();

    String name_;
    String value_;
    VtList<PIPropItemRef> itemRefs_;  // owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const PIProperty &record);
MemRecStream &operator>>(MemRecStream &stream, PIProperty &record);

}  // namespace pim
