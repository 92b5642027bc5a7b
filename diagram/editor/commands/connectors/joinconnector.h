#pragma once

// Merges the two flows at a vertex with exactly one flow in and one out: the incoming flow is
// extended by copies of the outgoing one's segments (their label, the connectors on them and
// their connected nodes go along) and takes its properties and its end; the outgoing flow and
// the vertex are hidden. Built and run once by another command, which keeps it as a child that
// the base undoes and redoes with it; a refused join changes nothing and is deleted at once. Its
// steps are all its own: it deletes a connector, which no record gives back. Undone, the segments
// it added belong to it; done, the outgoing flow and the vertex.
//
//     auto join = std::make_unique<JoinConnector>(vertex, collection);
//     if (join->join() != 0) ...     // 250012 or 250013 raised (MESSAGE), nothing changed

#include "diagram/editor/commands/connsegmdetails.h"
#include "diagram/editor/undocommand.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "graphics/geometry/fpoint.h"

#include <memory>

namespace pim {

class CompCollection;
class EditorComponent;
class EditorConnector;
class EditorLabel;
class EditorSegment;

class JoinConnector : public UndoCommand {
public:
    JoinConnector(EditorComponent *vertex, CompCollection *collection) : vertex_(vertex), collection_(collection) {}

    // 0 joined; -1 without a shown flow in and one out, or when both flows carry properties
    // (250012) or both a labelled segment with text (250013).
    int join();

    EditorConnector *incoming() const { return incoming_; }
    EditorConnector *outgoing() const { return outgoing_; }
    EditorComponent *vertex() const { return vertex_; }

private:
    void undo() override;
    void redo() override;
    // -1 with the message raised and the fields cleared.
    int refuse(int number);
    void extendIncoming();

    FPoint endPoint_;
    String labelText_;
    EditorConnector *incoming_ = nullptr;  // not owned
    EditorConnector *outgoing_ = nullptr;  // not owned
    EditorComponent *vertex_;  // not owned
    VtList<EditorSegment> newSegments_;
    EditorSegment *labelSegment_ = nullptr;
    CompCollection *collection_;  // not owned
    std::unique_ptr<ConnSegmDetails> outgoingBefore_;
    std::unique_ptr<ConnSegmDetails> incomingAfter_;
    EditorLabel *newLabel_ = nullptr;  // not owned
};

}  // namespace pim
