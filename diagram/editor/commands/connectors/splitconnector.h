#pragma once

// Cuts a flow at one of its inner vertices into two flows joined by a new vertex node: the
// segments from the cut on are hidden on the old flow and made again on a new one, which takes
// over their label, the connectors ending and starting on them and their connected nodes, and
// ends where the old flow ended. Built and run once by another command, which keeps it as a child
// that the base undoes and redoes with it; a failed split changes nothing and is deleted at once.
// Its steps are all its own: it makes connectors, which no record gives back. Undone, the vertex
// and the new flow belong to it; done, the segments the old flow hides.
//
//     auto split = std::make_unique<SplitConnector>(area);   // the area's hit vertex segment
//     if (split->split() != 0) ...                           // nothing was changed

#include "diagram/editor/commands/connsegmdetails.h"
#include "diagram/editor/undocommand.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

#include <memory>

namespace pim {

class EditorArea;
class EditorConnector;
class EditorLabel;
class EditorSegment;
class EGraphNode;

class SplitConnector : public UndoCommand {
public:
    explicit SplitConnector(EditorArea *area) : area_(area) {}

    // Cuts at the area's hit vertex segment. -1 without an inner one, or when the vertex or the new flow
    // cannot be made (the diagram as it was); else 0.
    int split();

    EGraphNode *vertex() const { return vertex_; }
    EditorConnector *newConnector() const { return newConnector_; }
    EditorConnector *connector() const { return connector_; }

private:
    void undo() override;
    void redo() override;
    // The cut-off segments' copies on the new flow, their attachments moved over.
    void moveSegments(EditorSegment *cut);
    // The attachments as the records say, the label back on its segment between them.
    void restoreAttachments();

    String labelText_;
    EGraphNode *vertex_ = nullptr;
    EditorConnector *newConnector_ = nullptr;
    EditorConnector *connector_ = nullptr;
    EditorArea *area_;  // not owned
    EditorLabel *label_ = nullptr;  // not owned
    std::unique_ptr<ConnSegmDetails> before_;
    std::unique_ptr<ConnSegmDetails> after_;
    EditorSegment *labelSegment_ = nullptr;
    VtList<EditorSegment> movedSegments_;
};

// Every connector ending and starting at one segment and every connected node on it go to
// another, last to first, keeping their points: what a split and a join carry over.
void moveAttachments(EditorSegment *from, EditorSegment *to);

}  // namespace pim
