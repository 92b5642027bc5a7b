#pragma once

// The Tcl class "ExtConnector" {ExtComponent}: the snapshot of a connector with a snapshot of
// each of its two end components. Its labels are those of its segments, from the last segment
// to the first, then the connector's own. Members: those of "ExtComponent", and "compAtStart"
// and "compAtEnd" (the end snapshots' names, "" for an end without a component).
// «ExtConnector new» makes an empty one.

#include "diagram/editor/tcl/extcomponent.h"

namespace pim {

class FIConnector;

class ExtConnector : public ExtComponent {
public:
    explicit ExtConnector(TclClass *cls) : ExtComponent(cls) {}
    // The Tcl object first, then the end and label snapshots.
    ~ExtConnector() override;

    // Replaces what the snapshot showed.
    void setConnector(FIConnector *connector);
    void clear() override;

    const char *compAtStart() const { return endName(startSnapshot_); }
    const char *compAtEnd() const { return endName(endSnapshot_); }

    void letGo(ExtSnapshot *snapshot) override;

    static TclClass *tclClass;

private:
    // "" for an end without a component, and after 252006 once the connector has left the
    // diagram.
    const char *endName(const ExtComponent *end) const;
    void deleteEnds();

    ExtComponent *startSnapshot_ = nullptr;  // owned
    ExtComponent *endSnapshot_ = nullptr;  // owned
};

void registerExtConnectorClass();

}  // namespace pim
