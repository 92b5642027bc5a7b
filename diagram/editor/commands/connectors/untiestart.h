#pragma once

// Pulls the start of a connector loose from its component and lets the user attach it
// elsewhere: the loose start follows the pointer, a click on empty space adds a bend point
// before the start, the right button or escape takes the last one back (or abandons the untying
// without one), a click on a component attaches the start there when the rules let it. A hub or
// vertex keeps its last outgoing connector (250015); a rake connector keeps its hub at one end
// (250003); a vertex left with one flow in and one out joins them at once. As for an untied end,
// the join and the splits are the command's children and the record gives back the start, the
// bend points and what hangs on the connector: no step of its own. The bend points belong to the
// command while it is undone.
//
// Virtual operations: those of InsConnBase.

#include "diagram/editor/commands/connectors/insconnbase.h"

#include <vector>

namespace pim {

class JoinConnector;

class UntieStart : public InsConnBase {
public:
    UntieStart(EditorArea *area, EditorConnector *untied);

    // Motions move the loose start; everything else as in a drawing.
    int handleEvent(GraphicEvent &event) override;
    // 0 with the start loose at the event; 1 when refused (250015, or the join refused).
    int start(GraphicEvent &event) override;
    EditorSegment *addVertex(GraphicEvent &event) override;
    void removeVertex(GraphicEvent &event) override;
    int canRemoveVertex() override;
    // 2 with the start on the hit component; 0 when refused (250003, 250007, 250008 and the
    // check's), the start still loose.
    int finishAt(GraphicEvent &event) override;
    void abort() override;

    JoinConnector *join() const { return join_; }

private:
    std::vector<EditorSegment *> addedSegments_;  // owned while undone
    JoinConnector *join_ = nullptr;  // a child
    EditorConnector *untied_;  // not owned
};

}  // namespace pim
