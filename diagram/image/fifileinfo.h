#pragma once

// The abstract file image of one stored diagram: the working copy that an editor, a print-out or
// a script loads, edits and saves. It owns every component record of the diagram and keeps the
// change lists of the record kinds that graphs and matrices share (properties, labels, item
// references); its subclasses bind it to a repository diagram and add their own record kinds,
// loading and saving. A property information (PIPropInfo) may be attached: it holds the diagram's
// own properties and follows the image's load, edit, save and clear.
//
// A change list holds each record at most once. It does not own the live records in it but owns
// the deletion records: whoever empties a list deletes them. Records whose owner is not in the
// image (a loaded label whose component was not loaded) are owned by the image itself, so that
// clearing it frees them too.
//
// Slots: 0 destructor, 1 clear, 2 quit, 3 save, 4 findPart, 5 findComponent, 6 findProperty,
// 7 findLabel, 8 findItemRef, 9 diagram, 10 releaseChanges, 11 commitChanges, 12 newProperty,
// 13 newLabel, 14 newItemRef; the subclasses append theirs from 15. The diagram editor's
// collections derive from the images and override the new… factories (through which alone
// loading makes records) and other slots, so nothing may be inserted.

#include "diagram/image/indexedlist.h"
#include "foundation/vtlist.h"
#include "orb/calls/orb_sequence.h"

namespace pim {

class CompItemRef;
class CompLabel;
class Component;
class Diagram;
class DiagramPart;
class FICompItemRef;
class FIComponent;
class FIObject;
class FILabel;
class FIPart;
class FIProperty;
class Item;
class ItemDelta;
class PIPropInfo;
class PropertyValue;
class String;
struct ItemChange;

class FIFileInfo {
public:
    FIFileInfo();
    FIFileInfo(const FIFileInfo &) = delete;
    FIFileInfo &operator=(const FIFileInfo &) = delete;

    // The attached information forgets the image; then this class's own clear.
    virtual ~FIFileInfo();
    // Drops every record (no deletion records) and quits the attached information; no remote
    // call. The subclasses end the remote editing first.
    virtual void clear();
    // Ends the remote editing of the diagram: 0 when not editing or when the repository's quit()
    // answered 0; else -1, still editing. The records stay either way.
    virtual int quit();
    virtual int save() = 0;
    virtual FIPart *findPart(const DiagramPart &part) = 0;
    // The lookups answer null for a null handle and for identities not in the image; a record
    // matches by its own identity or by the one it was copied from, the newest first.
    virtual FIComponent *findComponent(const Component &component);
    virtual FIProperty *findProperty(const PropertyValue &value);
    virtual FILabel *findLabel(const CompLabel &label);
    virtual FICompItemRef *findItemRef(const CompItemRef &itemRef);
    // The bound diagram; null while unbound.
    virtual Diagram diagram() = 0;
    // Empties the change lists, deleting the deletion records; the states stay.
    virtual void releaseChanges();
    // After a successful save: deletion records deleted, every other record Unchanged.
    virtual void commitChanges();
    // The factories of the records that loading makes (form 4 of each record).
    virtual FIProperty *newProperty(const PropertyValue &value, int copy);
    virtual FILabel *newLabel(const CompLabel &label, int copy);
    virtual FICompItemRef *newItemRef(const CompItemRef &itemRef, int copy);

    // Attaches the information, which then stands for the diagram's properties; null detaches.
    // An information bound elsewhere leaves that object (and its image) first.
    void setPropertyInfo(PIPropInfo *info);
    // The attached information's object becomes the diagram again (after its identity changed).
    void refreshPropertyInfo();
    // For the information's destructor: the image no longer points to it.
    void forgetPropertyInfo() { propInfo_ = nullptr; }
    void applyItemChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems);
    // After a successful save: each delta binds the item of the first changed item reference
    // whose own identity it names; deltas that name none are skipped.
    void applyItemDeltas(const ORB_Sequence<ItemDelta> &deltas);

    // The lists' helpers, for the records.
    void addComponent(FIComponent *component);
    void removeComponent(FIComponent *component);
    void addPropertyChange(FIProperty *property) { propertyChanges_.append(property); }
    void removePropertyChange(FIProperty *property) { propertyChanges_.remove(property); }
    void addLabelChange(FILabel *label) { labelChanges_.append(label); }
    void removeLabelChange(FILabel *label) { labelChanges_.remove(label); }
    void addItemRefChange(FICompItemRef *itemRef) { itemRefChanges_.append(itemRef); }
    void removeItemRefChange(FICompItemRef *itemRef) { itemRefChanges_.remove(itemRef); }
    void indexItemRef(FICompItemRef *itemRef);
    void unindexItemRef(FICompItemRef *itemRef);
    // A loaded part or property whose owner is not in the image is owned by the image.
    void addUnowned(FIObject *record) { unowned_.append(record); }
    void removeUnowned(FIObject *record) { unowned_.remove(record); }

    int editing() const { return editing_; }
    int clearing() const { return clearing_; }
    const VtList<FIComponent> &components() const { return components_.list(); }
    const VtList<FIProperty> &propertyChanges() const { return propertyChanges_; }
    const VtList<FILabel> &labelChanges() const { return labelChanges_; }
    const VtList<FICompItemRef> &itemRefChanges() const { return itemRefChanges_; }
    PIPropInfo *propInfo() const { return propInfo_; }

protected:
    void setEditing(int editing) { editing_ = editing; }

private:
    void commitLabelChanges();

    int editing_ = 0;
    int clearing_ = 0;
    IndexedList<FIComponent> components_;  // owned
    VtList<FIProperty> propertyChanges_;  // owns the deletion records
    VtList<FILabel> labelChanges_;  // owns the deletion records
    VtList<FICompItemRef> itemRefChanges_;  // owns the deletion records
    PIPropInfo *propInfo_ = nullptr;  // not owned
    VtList<FIObject> unowned_;  // owned
    IdentityIndex<FICompItemRef> itemRefIndex_;
};

}  // namespace pim
