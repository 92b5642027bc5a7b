#pragma once

// Draws a new connector of the current tool's type from the component pressed on (a node, a
// connector's segment, or an inner vertex of a flow of the same type, which is split there
// first) to the component it ends on. Steps beside the record: undo hides the connector and its
// bend points, redo shows them. The connector belongs to the command while it is undone.
//
// Virtual operations: those of InsConnBase.

#include "diagram/editor/commands/connectors/insconnbase.h"
#include "foundation/text/string.h"

#include <vector>

namespace pim {

class InsertConnector : public InsConnBase {
public:
    // The tool's type is read at once: the tool may change while the connector is drawn.
    explicit InsertConnector(EditorArea *area);

    // 0 with the connector shown at the snapped point; 1 when the start is refused (250001,
    // 250010, 250011) or the connector cannot be made, any split taken back.
    int start(GraphicEvent &event) override;
    // More than one segment: a bend point to take back.
    int canRemoveVertex() override;
    void abort() override;

    const String &toolType() const { return toolType_; }

protected:
    void undo() override;
    void redo() override;
    // The connector's start at the hit component as the tool's type; null when refused.
    EditorConnector *startAtHit(GraphicEvent &event);
    // A new shown connector of the tool's type from the component at the point, free at its end.
    EditorConnector *startFrom(EditorComponent *from, const FPoint &point);

private:
    // The connector's bend points, shown or not, in chain order.
    std::vector<EditorSegment *> bendPoints() const;

    String toolType_;
};

}  // namespace pim
