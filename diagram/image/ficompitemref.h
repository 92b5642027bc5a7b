#pragma once

// The record of an item named in a label's text: where the name stands in the text, the name as
// written and without white space, the item type and scope code it was written with, what
// qualifies it (another reference of the image, or an item, or neither) and the item it was
// resolved to. The label owns its references. Resolving finds or creates the repository item
// on demand, and only while the diagram is being edited.
//
// Qualification never forms a cycle: a reference refuses to be qualified by itself or by a
// reference it qualifies, directly or not, and a loaded reference whose qualifier would close a
// cycle keeps that link open; so every walk along the qualifiers ends.
//
// Slots, after FIPart's (0 to 6): 7 setNameBegin, 8 setNameLength. Derived classes rely on this
// order; nothing may be inserted.
//
// On the wire: FIPart's fields, then OBID labelId, OBID qualifyingRefId, string initialType,
// int initialScope, Item qualItem, int nameBegin, int nameLength, string spacedName, string name,
// Item item.

#include "diagram/image/fipart.h"
#include "orb/calls/orb_sequence.h"
#include "repository/content/item.h"

namespace pim {

class CompItemRef;
class ConfigVersion;
class Diagram;
class FILabel;
class WorkItem;
struct ItemChange;

class FICompItemRef : public FIPart {
public:
    FICompItemRef();
    FICompItemRef(const FICompItemRef &other);
    FICompItemRef(const FICompItemRef &deleted, DeletionRecord);
    // The label is looked up in the image; the qualifying reference is linked later
    // (resolveQualifyingRef). A copy enters itemRefChanges, and a qualifying item that is the
    // source diagram's file item (or its qualifier) becomes the target's.
    FICompItemRef(FIFileInfo *image, const CompItemRef &itemRef, int copy);
    // New references of the label, New and in itemRefChanges, with their names computed: written
    // with a scope code; qualified by an item (scope code 3); qualified by another reference of
    // the image (its scope code). -1, -1 covers the whole text.
    FICompItemRef(FILabel *label, const String &type, int scopeCode, int nameBegin, int nameLength);
    FICompItemRef(FILabel *label, const String &type, const Item &qualItem, int nameBegin, int nameLength);
    FICompItemRef(FILabel *label, const String &type, FICompItemRef *qualifyingRef, int nameBegin, int nameLength);
    // The persistent fields up to item; no links, the list of qualified references stays.
    FICompItemRef &operator=(const FICompItemRef &other);

    // Leaves its qualifier, label and qualified references; those it qualified become
    // unqualified (scope code 3) and Changed unless the image is being cleared.
    ~FICompItemRef() override;
    // Leaving Unchanged passes the state on to the qualified references first.
    void setState(int state) override;
    virtual void setNameBegin(int nameBegin);
    virtual void setNameLength(int nameLength);

    // The names anew from the label's text; the resolved item is forgotten.
    void updateNames();
    // Refused (nothing happens) for this reference and for any it qualifies, directly or not.
    void setQualifyingRef(FICompItemRef *qualifyingRef);
    void setQualItem(const Item &qualItem);
    void setLabel(FILabel *label);
    void setInitialScope(int scopeCode);
    // Moves the name without marking or recomputing anything (FILabel::replaceName).
    void shiftBegin(int delta) { nameBegin_ += delta; }
    // The item referred to; found or created in the repository while the image is editing.
    Item resolveItem();
    // The work item of the item in the diagram: declared while editing, else looked up.
    WorkItem workItem(const ConfigVersion &context);
    OBID itemId() const;
    OBID qualItemId() const;
    // After loading: links the qualifying reference of qualifyingRefId. One that is not in the
    // image leaves the reference unqualified (nil id); one that would close a cycle stays open.
    void resolveQualifyingRef();
    void applyItemChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems);
    // For the image's item deltas: the item a save bound.
    void setItem(const Item &item) { item_ = item; }

    const OBID &labelId() const { return labelId_; }
    const OBID &qualifyingRefId() const { return qualifyingRefId_; }
    const String &initialType() const { return initialType_; }
    int initialScope() const { return initialScope_; }
    const Item &qualItem() const { return qualItem_; }
    int nameBegin() const { return nameBegin_; }
    int nameLength() const { return nameLength_; }
    const String &spacedName() const { return spacedName_; }
    const String &name() const { return name_; }
    const Item &item() const { return item_; }
    FICompItemRef *qualifyingRef() const { return qualifyingRef_; }
    const VtList<FICompItemRef> &qualifiedRefs() const { return qualifiedRefs_; }
    FILabel *label() const { return label_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FICompItemRef &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FICompItemRef &record);

private:
    // The shared part of the three new forms.
    void joinLabel(FILabel *label);
    // Whether `other` is this reference or one it qualifies, directly or not.
    bool qualifiesOrIs(const FICompItemRef *other) const;
    void leaveQualifier();
    void carryQualItemOver(const CompItemRef &source);

    OBID labelId_;
    OBID qualifyingRefId_;
    String initialType_;
    std::int32_t initialScope_ = 3;
    Item qualItem_;
    std::int32_t nameBegin_ = 0;
    std::int32_t nameLength_ = 0;
    String spacedName_;
    String name_;
    Item item_;
    FICompItemRef *qualifyingRef_ = nullptr;  // not owned
    VtList<FICompItemRef> qualifiedRefs_;  // not owned
    FILabel *label_ = nullptr;  // not owned
};

// The item the file of a diagram describes (what qualifies the names of its own items); null
// where a step is missing.
Item fileItemOf(const Diagram &diagram);

ORB_ostream &operator<<(ORB_ostream &stream, const FICompItemRef &record);
MemRecStream &operator>>(MemRecStream &stream, FICompItemRef &record);

}  // namespace pim
