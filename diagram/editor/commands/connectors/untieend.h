#pragma once

// Pulls the end of a connector loose from its component and lets the user attach it elsewhere,
// adding bend points on the way as when a connector is drawn. A hub or vertex keeps its last
// incoming connector (250014); a vertex left with one flow in and one out joins them at once.
// Abandoned (right button or escape without bend points), the end goes back and the join is
// undone. Undo puts the end back on its old component at its old point, redo on the new one.
// Destroyed undone, the command deletes the bend points it added.
//
// Virtual operations: those of InsConnBase.

#include "diagram/editor/commands/connectors/insconnbase.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "diagram/editor/diagramplaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace pim {

class UntieEnd : public InsConnBase {
public:
    UntieEnd(EditorArea *area, EditorConnector *untied);
    ~UntieEnd() override;

    // 0 with the end loose at the event; 1 when refused (250014, or the join refused).
    int start(GraphicEvent &event) override;
    EditorSegment *addVertex(GraphicEvent &event) override;
    void removeVertex(GraphicEvent &event) override;
    int canRemoveVertex() override;
    void abort() override;
    void undo() override;
    void redo() override;
    // The end goes to the saved attachment, which takes the current one.
    void swapEnd();

    JoinConnector *join() const { return join_.get(); }

private:
    FPoint savedPoint_;
    std::unique_ptr<JoinConnector> join_;
    EditorComponent *savedComponent_ = nullptr;  // not owned
    std::vector<EditorSegment *> addedSegments_;  // owned while undone
    EditorConnector *untied_;  // not owned
    // What hangs on the untied connector follows it: a note's line ending on one of its segments
    // moves with the segment and is clipped to it again. Undo and redo put it back exactly.
    DiagramPlaces before_;
    std::optional<DiagramPlaces> after_;
};

}  // namespace pim
