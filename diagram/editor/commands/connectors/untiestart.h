#pragma once

// Pulls the start of a connector loose from its component and lets the user attach it
// elsewhere: the loose start follows the pointer, a click on empty space adds a bend point
// before the start, the right button or escape takes the last one back (or abandons the untying
// without one), a click on a component attaches the start there when the rules let it. A hub or
// vertex keeps its last outgoing connector (250015); a rake connector keeps its hub at one end
// (250003); a vertex left with one flow in and one out joins them at once. Undo puts the start
// back on its old component at its old point, redo on the new one. Destroyed undone, the
// command deletes the bend points it added.
//
// Virtual operations: those of InsConnBase.

#include "diagram/editor/commands/connectors/insconnbase.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "diagram/editor/diagramplaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace pim {

class UntieStart : public InsConnBase {
public:
    UntieStart(EditorArea *area, EditorConnector *untied);
    ~UntieStart() override;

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
    void undo() override;
    void redo() override;

    JoinConnector *join() const { return join_.get(); }

private:
    FPoint savedPoint_;
    FPoint firstVertexPoint_;
    EditorComponent *savedComponent_ = nullptr;  // not owned
    std::vector<EditorSegment *> addedSegments_;  // owned while undone
    std::unique_ptr<JoinConnector> join_;
    EditorConnector *untied_;  // not owned
    // What hangs on the untied connector follows it: a note's line ending on one of its segments
    // moves with the segment and is clipped to it again. Undo and redo put it back exactly.
    DiagramPlaces before_;
    std::optional<DiagramPlaces> after_;
};

}  // namespace pim
