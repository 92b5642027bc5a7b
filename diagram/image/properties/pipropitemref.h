#pragma once

// An item named in a property's value text: where the name stands, the name as written and
// without white space, the item type, the scope code, the qualifying item, and the item it was
// looked up as. Its property owns it; the owner keeps the changed references in itemRefChanges.
// The item is found or created in the repository on demand, and only while the owner is open for
// editing.
//
// Slots, after PIObject's (0 destructor, 1 typeInfo, 2 castTo, 3 setState): 4 setNameBegin,
// 5 setNameLength, 6 itemId. The Tcl class of references relies on this order; nothing may be
// inserted.
//
// On the wire: PIObject's fields, then OBID propertyId, string type, int scope, Item qualItem,
// int nameBegin, int nameLength, string spacedName, string name, Item item.

#include "diagram/image/properties/piobject.h"
#include "foundation/text/string.h"
#include "repository/content/item.h"

namespace pim {

class PIProperty;
class PropertyItemRef;

class PIPropItemRef : public PIObject {
public:
    // Also the elements of the sequences a save sends: scope code 3, no names.
    PIPropItemRef();
    PIPropItemRef(const PIPropItemRef &other);
    // Enters the owner's itemRefChanges, which owns it.
    PIPropItemRef(const PIPropItemRef &deleted, DeletionRecord);
    // The reference's property is looked up in the owner; the item read is not kept (the names
    // are computed, which forgets it). A copy enters itemRefChanges. Asks the server for the
    // qualifying item ("qualItem()").
    PIPropItemRef(PIPropInfo *owner, const PropertyItemRef &itemRef, int copy);
    // A new reference in the property's value text, New, in the owner's itemRefChanges.
    PIPropItemRef(PIProperty *property, const String &type, int scopeCode, int nameBegin, int nameLength);
    // Every field but the property; the target loses its owner.
    PIPropItemRef &operator=(const PIPropItemRef &other);

    ~PIPropItemRef() override;
    void *castTo(const std::type_info &type) override;
    void setState(int state) override;
    // A new value marks the reference Changed and recomputes its names; any integer is taken.
    virtual void setNameBegin(int nameBegin);
    virtual void setNameLength(int nameLength);
    virtual OBID itemId();

    // One of the four scope codes; a new one marks the reference Changed. Other codes are refused.
    void setScope(int scopeCode);
    // The names anew from the property's value text; the looked-up item is forgotten.
    void updateNames();
    // The item, looked up (found or created) while the owner is open for editing; it does not
    // change the state.
    Item item();

    const OBID &propertyId() const { return propertyId_; }
    const String &type() const { return type_; }
    int scope() const { return scope_; }
    const Item &qualItem() const { return qualItem_; }
    int nameBegin() const { return nameBegin_; }
    int nameLength() const { return nameLength_; }
    const String &spacedName() const { return spacedName_; }
    const String &name() const { return name_; }
    PIProperty *property() const { return property_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const PIPropItemRef &record);
    friend MemRecStream &operator>>(MemRecStream &stream, PIPropItemRef &record);

private:
    OBID propertyId_;
    String type_;
    std::int32_t scope_ = 3;
    Item qualItem_;
    std::int32_t nameBegin_ = 0;
    std::int32_t nameLength_ = 0;
    String spacedName_;
    String name_;
    Item item_;
    PIProperty *property_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const PIPropItemRef &record);
MemRecStream &operator>>(MemRecStream &stream, PIPropItemRef &record);

}  // namespace pim
