#pragma once

// The client's working copy of the properties of one repository object that carries them (a
// PropertyObject; ItemProperties are reached through their work item). It binds the object,
// loads its properties and the item references in their values, lets them be read and changed,
// sends the changes back in one remote call ("saveProperties"), and imports the properties of
// other objects as New copies. A diagram file image may attach one (FIFileInfo::setPropertyInfo):
// it then stands for the diagram's own properties and follows the image's load, edit, save and
// clear, and refuses any other object.
//
//     PIPropInfo info;
//     if (info.edit(diagram) != 0) ...          // loadProperties, then edit(): -1 on failure
//     info.changeProperty("author", "ann");     // New or Changed, in propertyChanges
//     if (info.save() != 0) ...                 // unchanged lists on failure: a retry sends the same
//     info.quit();                              // quit(), then unbound and empty
//
// States: unbound (no object), bound (loaded; changes are kept but save refuses them), editing.
// The deltas that "saveProperties" answers are not applied to the item references.
//
// Slots: 0 destructor, 1 typeInfo, 2 castTo, 3 quit, 4 read(PropertyObject), 5 read(ItemProperties),
// 6 load(PropertyObject), 7 load(ItemProperties), 8 edit(PropertyObject), 9 edit(ItemProperties),
// 10 bindForEdit, 11 save, 12 findProperty(PropertyValue), 13 findProperty(String),
// 14 newProperty(PropertyValue, copy), 15 newProperty(name, value), 16 getProperty,
// 17 changeProperty, 18 removeProperty, 19 findItemRef, 20 newItemRef, 21 loadContents,
// 22 commitChanges. The Tcl class overrides the three factories (14, 15, 20), through which alone
// records are made; nothing may be inserted.

#include "diagram/image/identityindexedlist.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "repository/model/propertyobject.h"

namespace pim {

class FIFileInfo;
class ItemProperties;
class PIPropItemRef;
class PIProperty;
class PropertyItemRef;
class PropertyValue;

class PIPropInfo : public virtual RTTI {
public:
    PIPropInfo();
    PIPropInfo(const PIPropInfo &) = delete;
    PIPropInfo &operator=(const PIPropInfo &) = delete;

    // The image it is attached to forgets it; then quit.
    ~PIPropInfo() override;
    void *castTo(const std::type_info &type) override;
    // Discards every record (no deletion records) and unbinds; an unattached information that is
    // editing first calls the object's remote quit(), whose answer is not looked at.
    virtual void quit();
    // Adds the other object's properties as New copies; -1 with 112258, 112149 when unbound or
    // the other object is null.
    virtual int read(const PropertyObject &other);
    virtual int read(const ItemProperties &other);
    // Binds and loads: -1 with 112258, 112149 "?" for a null object; -1 without a message when
    // attached and the object is not the image's diagram.
    virtual int load(const PropertyObject &object);
    virtual int load(const ItemProperties &object);
    // Loads, then the remote edit(): -1 with 112258, 112141 "?" for a null object.
    virtual int edit(const PropertyObject &object);
    virtual int edit(const ItemProperties &object);
    // As edit, without loading anything.
    virtual int bindForEdit(const PropertyObject &object);
    // Sends the change lists, newest change first: -1 with 112258, 112162 "?" when unbound, with
    // 112259, 112162 (the object's name) when not editing, or when the remote call fails; the
    // lists stay. 0 after committing.
    virtual int save();
    virtual PIProperty *findProperty(const PropertyValue &value);
    virtual PIProperty *findProperty(const String &name);
    virtual PIProperty *newProperty(const PropertyValue &value, int copy);
    virtual PIProperty *newProperty(const String &name, const String &value);
    virtual String getProperty(const String &name);
    // An empty value removes the property; else the property of the name takes it, or a new one.
    virtual void changeProperty(const String &name, const String &value);
    virtual void removeProperty(const String &name);
    virtual PIPropItemRef *findItemRef(const PropertyItemRef &itemRef);
    virtual PIPropItemRef *newItemRef(const PropertyItemRef &itemRef, int copy);
    // "loadProperties" of the object; the properties, then the references, each from the last
    // the server sent to the first. -1 when the call fails, and nothing is made. A record's
    // self-promoter may delete the record or the information itself: the load then stops, -1
    // with 112310, 112149, and touches nothing more.
    virtual int loadContents(const PropertyObject &object, int copy);
    virtual void commitChanges();

    // Set by the image it is attached to.
    void setFileInfo(FIFileInfo *image) { fileInfo_ = image; }
    void setEditing(int editing) { editing_ = editing; }
    void setObject(const PropertyObject &object) { object_ = object; }

    // The lists' helpers, for the records.
    void attachProperty(PIProperty *property);
    void detachProperty(PIProperty *property);
    void addPropertyChange(PIProperty *property) { propertyChanges_.append(property); }
    void removePropertyChange(PIProperty *property);
    void addItemRefChange(PIPropItemRef *itemRef) { itemRefChanges_.append(itemRef); }
    void removeItemRefChange(PIPropItemRef *itemRef);
    void indexItemRef(PIPropItemRef *itemRef);
    void unindexItemRef(PIPropItemRef *itemRef);
    void addUnownedItemRef(PIPropItemRef *itemRef) { unownedItemRefs_.append(itemRef); }
    void removeUnownedItemRef(PIPropItemRef *itemRef) { unownedItemRefs_.remove(itemRef); }

    const PropertyObject &object() const { return object_; }
    int editing() const { return editing_; }
    int clearing() const { return clearing_; }
    FIFileInfo *fileInfo() const { return fileInfo_; }
    const VtList<PIProperty> &properties() const { return properties_.list(); }
    const VtList<PIProperty> &propertyChanges() const { return propertyChanges_; }
    const VtList<PIPropItemRef> &itemRefChanges() const { return itemRefChanges_; }

private:
    // One load in progress, innermost first; the destructor tells each that the information is
    // gone.
    struct LoadWatch {
        LoadWatch *outer;
        bool deleted = false;
    };

    // Makes the records; false when one of them, or the information, was deleted as it was made.
    bool loadRecords(const ORB_Sequence<PropertyValue> &values, const ORB_Sequence<PropertyItemRef> &itemRefs, int copy,
                     const LoadWatch &watch);
    // Whether the information is attached and the object is not its image's diagram.
    bool refuses(const PropertyObject &object) const;
    static PropertyObject workItemOf(const ItemProperties &properties);

    PropertyObject object_;
    int editing_ = 0;
    int clearing_ = 0;
    FIFileInfo *fileInfo_ = nullptr;  // not owned
    VtList<PIPropItemRef> itemRefChanges_;  // owns the deletion records
    IdentityIndexedList<PIProperty> properties_;  // owned
    VtList<PIProperty> propertyChanges_;  // owns the deletion records
    // References whose property was not loaded: owned here, so that quit frees them too.
    VtList<PIPropItemRef> unownedItemRefs_;
    IdentityIndex<PIPropItemRef> itemRefIndex_;
    LoadWatch *loadWatch_ = nullptr;
};

}  // namespace pim
