#pragma once

// The Tcl class "ExtCompItemRef" {Object}: the snapshot of one item reference in a label's text,
// made by its label's snapshot (ExtLabel); scripts cannot make one. Members: "type" and
// "longName" (the item type and its display name), "initialScope" ("scopePhase", "scopeSystem",
// "scopeFile", "noScope"; "" for another code), "item" (the item it stands for), "itemName" and
// "spacedName" (without and with the text's white space), "workItem <ConfigVersion>" (its work
// item in that configuration) and "allowedScopes" (the scope words the component knowledge
// allows, looked up under the connector's type for a segment's label).

#include "diagram/editor/tcl/extsnapshot.h"
#include "foundation/text/string.h"
#include "repository/handles.h"

#include <vector>

namespace pim {

class FICompItemRef;

class ExtCompItemRef : public ExtSnapshot {
public:
    explicit ExtCompItemRef(TclClass *cls) : ExtSnapshot(cls) {}
    ~ExtCompItemRef() override { callDestructor(); }

    void setItemRef(FICompItemRef *itemRef);

    String type() const override;
    String initialScope() const;
    Item item() const;
    String itemName() const;
    String spacedName() const;
    WorkItem workItem(const ConfigVersion &context) const;
    std::vector<String> allowedScopes() const;

    static TclClass *tclClass;
};

void registerExtCompItemRefClass();

}  // namespace pim
