#pragma once

// The record of a component of a diagram (node, connected node, connector, segment, row, cell):
// a part with a component type and labels. The image's components list holds every component
// of the image, which owns them; the component owns its labels.
//
// Slots, after FIPart's (0 to 6): 7 typeInfo, 8 castTo, 9 setType, 10 findLabel; the concrete
// records append their setters from slot 11. Derived classes (the editor's components) rely on
// this order; nothing may be inserted. FIComponent's setState is the plain store.
//
// On the wire: FIPart's fields, then string type; the labels travel as records of their own.

#include "diagram/image/fipart.h"
#include "foundation/changecount.h"
#include "foundation/rtti.h"
#include "orb/calls/orb_sequence.h"

namespace pim {

class Component;
class FILabel;
class Item;
struct ItemChange;

class FIComponent : public FIPart, public virtual RTTI {
public:
    FIComponent();
    // The copies leave the labels behind.
    FIComponent(const FIComponent &other);
    FIComponent(const FIComponent &deleted, DeletionRecord);
    // Both enter the image's components.
    FIComponent(FIFileInfo *image, const Component &component, int copy);
    FIComponent(FIFileInfo *image, const String &className, const String &type);
    FIComponent &operator=(const FIComponent &other);

    // Deletes the labels (each by its own deletion rule), then leaves the image's components.
    ~FIComponent() override;
    void *castTo(const std::type_info &type) override;
    // Only in an image and only when the type differs: stored, and the component Changed.
    virtual void setType(const String &type);
    // The label of that label type attached last; null when none.
    virtual FILabel *findLabel(const String &labelType);

    // For FILabel, which keeps the list in step with its component. A component that keeps a
    // label of its own elsewhere as well lets go of it there too: a label may be deleted alone.
    void addLabel(FILabel *label);
    virtual void removeLabel(FILabel *label);
    // After a rename of items: every label, first to last, rewrites what names them.
    void applyItemChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems);

    const String &type() const { return type_; }
    const VtList<FILabel> &labels() const { return labels_; }
    // Counts the labels added and removed, so that what is kept about the list knows when it is
    // out of date.
    ChangeCount labelChanges() const { return labelChanges_; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIComponent &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIComponent &record);

protected:
    // For subclasses whose setType does more (a connector retypes its segments).
    void storeType(const String &type) { type_ = type; }

private:
    String type_;
    VtList<FILabel> labels_;  // owned
    ChangeCount labelChanges_;
};

ORB_ostream &operator<<(ORB_ostream &stream, const FIComponent &record);
MemRecStream &operator>>(MemRecStream &stream, FIComponent &record);

}  // namespace pim
