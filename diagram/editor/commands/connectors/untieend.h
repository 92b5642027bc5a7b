#pragma once

// Pulls the end of a connector loose from its component and lets the user attach it elsewhere,
// adding bend points on the way as when a connector is drawn. A hub or vertex keeps its last
// incoming connector (250014); a vertex left with one flow in and one out joins them at once.
// Abandoned (right button or escape without bend points), the end goes back and the join is
// undone. The join and the splits are the command's children; the record gives back the end,
// the bend points it added and what hangs on the connector (a note's line ending on one of its
// segments moves with the segment and is clipped to it again): no step of its own. The bend
// points belong to the command while it is undone.
//
// Virtual operations: those of InsConnBase.

#include "diagram/editor/commands/connectors/insconnbase.h"

#include <vector>

namespace pim {

class JoinConnector;

class UntieEnd : public InsConnBase {
public:
    UntieEnd(EditorArea *area, EditorConnector *untied);

    // 0 with the end loose at the event; 1 when refused (250014, or the join refused).
    int start(GraphicEvent &event) override;
    EditorSegment *addVertex(GraphicEvent &event) override;
    void removeVertex(GraphicEvent &event) override;
    int canRemoveVertex() override;
    void abort() override;

    JoinConnector *join() const { return join_; }

private:
    JoinConnector *join_ = nullptr;  // a child
    std::vector<EditorSegment *> addedSegments_;  // owned while undone
    EditorConnector *untied_;  // not owned
};

}  // namespace pim
