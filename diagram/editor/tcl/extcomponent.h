#pragma once

// The Tcl class "ExtComponent" {Object}: the snapshot of one component of a diagram open in an
// editor area (a node, a connected node, a component inside a node), made by the area's
// "getSelectedComponents" and "editSelectedComponents" (selectionsnapshots.h), or empty by
// «ExtComponent new». It holds a snapshot of each of the component's labels, made when it was
// filled; the values are read from the diagram's file image at each question. Members: "type",
// "longName", "labelSet", "nameItem" (the item of the first reference of the "name" label, ""
// without one), "fileVersion" (the diagram), "getProperty <name>", "changeProperty <name>
// <value>" (an empty value removes it) and "removeProperty <name>". An empty snapshot answers
// empty results and changes nothing.

#include "diagram/editor/tcl/extsnapshot.h"
#include "foundation/text/string.h"
#include "repository/handles.h"
#include "tclobj/objects/tclerror.h"

#include <optional>

namespace pim {

class ExtLabel;
class FIComponent;

class ExtComponent : public ExtSnapshot, public SnapshotOwner {
public:
    explicit ExtComponent(TclClass *cls) : ExtSnapshot(cls) {}
    // The Tcl object first, then the label snapshots.
    ~ExtComponent() override;

    // Replaces what the snapshot showed; a connector's or a connected node's record too.
    void setComponent(FIComponent *component);
    virtual void clear();

    String type() const override;
    const VtList<ExtLabel> &labelSet() const;
    // None without a "name" label with a reference; else what the reference resolves to, a null
    // handle included.
    std::optional<Item> nameItem() const;
    // None for an empty snapshot.
    std::optional<Diagram> fileVersion() const;
    String getProperty(const String &name) const;
    void changeProperty(const String &name, const String &value);
    void removeProperty(const String &name);

    void letGo(ExtSnapshot *snapshot) override;

    static TclClass *tclClass;

protected:
    // The component shown: null when empty, null after 252006 when it has left the diagram.
    FIComponent *component() const;
    // Appends a snapshot of each label of the component, in its order; false when a promoter's
    // script deleted this snapshot meanwhile.
    bool appendLabelsOf(FIComponent *component);

private:
    VtList<ExtLabel> labels_;  // owned
};

// «ExtComponent new» and «ExtConnector new»: an empty snapshot; words after "new" give 210023.
template <class Snapshot> TclObject *emptySnapshotCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc == 2) return new Snapshot(cls);
    wrongArgsError(argv[0], argv[1]);
    return nullptr;
}

void registerExtComponentClass();

}  // namespace pim
