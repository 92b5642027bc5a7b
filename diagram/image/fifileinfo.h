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

#include "diagram/image/handleidentity.h"
#include "diagram/image/imagemessages.h"
#include "diagram/image/identityindex.h"
#include "diagram/image/identityindexedlist.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/containers/vtlist.h"
#include "orb/calls/orb_sequence.h"

#include <unordered_map>
#include <vector>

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
    using PropertiesByOwner = std::unordered_map<OBID, std::vector<FIProperty *>, IdentityHash>;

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
    void addPropertyChange(FIProperty *property);
    void removePropertyChange(FIProperty *property);
    // The newest deletion record in propertyChanges of the owner's property of that name; null
    // when none is pending.
    FIProperty *pendingPropertyDeletion(const OBID &owner, const String &name) const;
    void addLabelChange(FILabel *label) { labelChanges_.append(label); }
    void removeLabelChange(FILabel *label);
    void addItemRefChange(FICompItemRef *itemRef) { itemRefChanges_.append(itemRef); }
    void removeItemRefChange(FICompItemRef *itemRef);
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

    // The steps the graph and matrix images share.
    // Before a save: 0 to go on; -1 with 112258, 112162 "?" unbound, with 112259, 112162 (the
    // diagram's name) not editing, or when the attached information's save failed.
    int refuseSave();
    // The attached information loads the diagram's properties; 0 without one.
    int loadPropertyInfo();
    // Marks the image and the attached information editing.
    void beginEditing();
    // The name of the bound diagram in messages, "?" while unbound.
    String diagramName();
    // The operations of the graph and matrix images of the same names, over the handle they
    // bind (`bound`) and their own loadContents and load.
    template <class Handle, class LoadContents>
    int readDiagram(const Handle &bound, const Handle &other, LoadContents loadContents);
    template <class Handle, class LoadContents>
    int loadDiagram(Handle &bound, const Handle &diagram, LoadContents loadContents);
    template <class Handle, class Load> int editDiagram(Handle &bound, const Handle &diagram, Load load);
    template <class Handle> int attachEditedDiagram(Handle &bound, const Handle &diagram);
    // The records of a load after the parts: its labels, their item references (which find
    // their qualifying references once all are made) and its properties, each sequence from
    // its last element, through the factories.
    void makeLabelRecords(const ORB_Sequence<CompLabel> &labels, const ORB_Sequence<CompItemRef> &itemRefs,
                          const ORB_Sequence<PropertyValue> &properties, int copy);
    // The first file change that names the bound diagram gives it its new identity.
    template <class Handle, class Changes> void renameDiagram(Handle &bound, const Changes &fileChanges);

private:
    void commitLabelChanges();

    int editing_ = 0;
    int clearing_ = 0;
    IdentityIndexedList<FIComponent> components_;  // owned
    VtList<FIProperty> propertyChanges_;  // owns the deletion records
    // propertyChanges_ by owner, oldest first: a part that takes a property asks for a pending
    // deletion of it, and a walk of the whole list for each made a save of n parts take n² steps.
    PropertiesByOwner propertyChangesByOwner_;
    VtList<FILabel> labelChanges_;  // owns the deletion records
    VtList<FICompItemRef> itemRefChanges_;  // owns the deletion records
    PIPropInfo *propInfo_ = nullptr;  // not owned
    VtList<FIObject> unowned_;  // owned
    IdentityIndex<FICompItemRef> itemRefIndex_;
};

template <class Handle, class LoadContents>
int FIFileInfo::readDiagram(const Handle &bound, const Handle &other, LoadContents loadContents)
{
    if (bound.isNull() || other.isNull()) {
        imagemessages::raiseRefusal(imagemessages::unbound, imagemessages::cannotLoad, messageNameOf(other));
        return -1;
    }
    return loadContents(other, 1);
}

template <class Handle, class LoadContents>
int FIFileInfo::loadDiagram(Handle &bound, const Handle &diagram, LoadContents loadContents)
{
    if (!bound.isNull()) clear();
    bound = diagram;
    if (diagram.isNull()) {
        imagemessages::raiseRefusal(imagemessages::unbound, imagemessages::cannotLoad, "?");
        return -1;
    }
    if (loadPropertyInfo() != 0) return -1;
    return loadContents(bound, 0);
}

template <class Handle, class Load> int FIFileInfo::editDiagram(Handle &bound, const Handle &diagram, Load load)
{
    if (diagram.isNull()) {
        imagemessages::raiseRefusal(imagemessages::unbound, imagemessages::cannotEdit, "?");
        return -1;
    }
    if (load(diagram) != 0 || bound->edit() != 0) return -1;
    beginEditing();
    return 0;
}

template <class Handle> int FIFileInfo::attachEditedDiagram(Handle &bound, const Handle &diagram)
{
    if (diagram.isNull()) {
        imagemessages::raiseRefusal(imagemessages::unbound, imagemessages::cannotEdit, "?");
        return -1;
    }
    if (!bound.isNull()) clear();
    bound = diagram;
    if (loadPropertyInfo() != 0) {
        ExceptionHandler::current()->raise(ERROR, imagemessages::cannotEdit) << diagramName();
        return -1;
    }
    beginEditing();
    return 0;
}

template <class Handle, class Changes> void FIFileInfo::renameDiagram(Handle &bound, const Changes &fileChanges)
{
    const OBID identity = identityOf(bound);
    for (int i = 0; i < fileChanges.count(); ++i) {
        if (fileChanges.elementAt(i).oldId == identity) {
            bound = Handle(fileChanges.elementAt(i).newId);
            refreshPropertyInfo();
            return;
        }
    }
}

}  // namespace pim
