#pragma once

// The Tcl class "ExtLabel" {Object}: the snapshot of one label of a component, made by its
// component's snapshot; scripts cannot make one. It holds a snapshot of each item reference of
// the label's text whose name is not empty, in the text's order, made when it was filled.
// Members: "type" and "longName" (the label type and its display name) and "itemRefSet".

#include "diagram/editor/tcl/extsnapshot.h"
#include "foundation/text/string.h"

namespace pim {

class ExtCompItemRef;
class FILabel;

class ExtLabel : public ExtSnapshot, public SnapshotOwner {
public:
    explicit ExtLabel(TclClass *cls) : ExtSnapshot(cls) {}
    // The Tcl object first, then the reference snapshots.
    ~ExtLabel() override;

    // Replaces what the snapshot showed.
    void setLabel(FILabel *label);
    void clear();

    String type() const override;
    const VtList<ExtCompItemRef> &itemRefSet() const;

    // The label shown: null when empty, null after 252006 when it has left the diagram.
    FILabel *label() const;

    void letGo(ExtSnapshot *snapshot) override;

    static TclClass *tclClass;

private:
    VtList<ExtCompItemRef> itemRefs_;  // owned
};

void registerExtLabelClass();

}  // namespace pim
