#pragma once

// The record of a label of a component: its label type and its text, and the item references
// that follow the text. A label exists in the repository only while it has a text: a loaded
// label is stored; emptying its text leaves a deletion record while the label lives on in the
// image, and giving it a text again takes that deletion back (or, for a label that was never
// stored, makes it New). The component owns its labels, the label its item references; the
// image keeps no list of all labels, only the new, changed and deleted ones in labelChanges.
//
// Slots, after FIPart's (0 to 6): 7 setComponent, 8 setValue. Derived classes (the editor's
// labels) rely on this order; nothing may be inserted.
//
// On the wire: FIPart's fields, then OBID componentId, string type, string value, int stored.

#include "diagram/image/fipart.h"
#include "orb/calls/orb_sequence.h"

namespace pim {

class CompLabel;
class FIComponent;
class FICompItemRef;
class Item;
struct ItemChange;

class FILabel : public FIPart {
public:
    FILabel();
    FILabel(const FILabel &other);
    // Stored, with the text the label had.
    FILabel(const FILabel &deleted, DeletionRecord);
    // The label's component is looked up in the image; a copy is New and not stored.
    FILabel(FIFileInfo *image, const CompLabel &label, int copy);
    // A new label of the component without text: Unchanged and in no change list until it
    // gets a text.
    FILabel(FIComponent *component, const String &type);
    // The persistent fields up to stored; no links, the item references stay.
    FILabel &operator=(const FILabel &other);

    // Deletes the item references, leaves the component, then the deletion rule; only a stored
    // label leaves a deletion record, and only one while another is pending.
    ~FILabel() override;
    // Changed marks every item reference Changed and recomputes its names first; a label that is
    // not stored stays out of the change lists when it is marked Changed.
    void setState(int state) override;
    // Nothing for the current component, outside an image or for a component of another image.
    virtual void setComponent(FIComponent *component);
    virtual void setValue(const String &text);

    void setType(const String &type);
    void addItemRef(FICompItemRef *itemRef);
    void removeItemRef(FICompItemRef *itemRef);
    // Each reference by its deletion rule, first to last; the parsers rebuild them after.
    void deleteItemRefs();
    void applyItemChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems);
    // After a rename the repository has made too: the text of the name at `begin` (-1: the
    // start) is replaced, keeping the old name's surrounding white space, and the references
    // after it move. Nothing is marked changed.
    void replaceName(int begin, const String &oldSpacedName, const String &newSpacedName);

    const OBID &componentId() const { return componentId_; }
    const String &type() const { return type_; }
    const String &value() const { return value_; }
    int stored() const { return stored_; }
    const VtList<FICompItemRef> &itemRefs() const { return itemRefs_; }
    FIComponent *component() const { return component_; }

    // For the image's commit.
    void setStored(int stored) { stored_ = stored; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FILabel &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FILabel &record);

private:
    // This label's deletion record waiting in labelChanges, or null.
    FILabel *pendingDeletion() const;
    void deleteProperties();

    OBID componentId_;
    String type_;
    String value_;
    std::int32_t stored_ = 0;
    VtList<FICompItemRef> itemRefs_;  // owned
    FIComponent *component_ = nullptr;  // not owned
};

ORB_ostream &operator<<(ORB_ostream &stream, const FILabel &record);
MemRecStream &operator>>(MemRecStream &stream, FILabel &record);

}  // namespace pim
