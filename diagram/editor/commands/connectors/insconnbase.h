#pragma once

// The drawing of a connector end with the mouse, shared by every command that draws one: the
// loose end follows the pointer on the grid, a press on empty space adds a bend point, the right
// button or the escape key takes the last one back (or abandons the drawing when there is none,
// answer 4), and a press on a component ends the connector there (answer 2) when the rules let
// it; a refused end keeps the drawing going. A flow that starts or ends on an inner vertex of
// another flow of its type first splits that flow there; the splits are the command's children,
// undone and redone with it.
//
// Virtual operations in slot order after EditorCommand's: addVertex, removeVertex, finishAt,
// start, canRemoveVertex, abort.

#include "diagram/editor/editorcommand.h"

#include <vector>

namespace pim {

class EditorComponent;
class EditorConnector;
class EditorSegment;
class JoinConnector;
class SplitConnector;
class String;

class InsConnBase : public EditorCommand {
public:
    using EditorCommand::EditorCommand;

    // Until a connector exists every event goes to start.
    int handleEvent(GraphicEvent &event) override;
    // A new shown bend point at the snapped position, after the last one.
    virtual EditorSegment *addVertex(GraphicEvent &event);
    // The last bend point goes; the end follows the snapped position.
    virtual void removeVertex(GraphicEvent &event);
    // Ends the connector on the hit component: 2, or 0 when refused (250003, 250007, 250008).
    virtual int finishAt(GraphicEvent &event);
    // Makes the connector (0) or refuses (1).
    virtual int start(GraphicEvent &event) = 0;
    virtual int canRemoveVertex() = 0;
    // Takes back everything the drawing made.
    virtual void abort() = 0;

    // Splits the flow of the hit vertex segment, which must be of the type (250010, 250011):
    // 0, the area's hit state then on the new vertex; else -1, nothing changed.
    int splitAt(const String &type);
    // The split made last is undone and dropped; the hit state follows the vertex's place.
    void undoLastSplit();

    EditorConnector *connector() const { return connector_; }

protected:
    void setConnector(EditorConnector *connector) { connector_ = connector; }
    bool hasSplit() const { return !splits_.empty(); }
    // After an end of the connector left the node: the join of the node's two flows, a child,
    // when it is now a pass-through vertex. false when the join refused: the diagram as before
    // and no connector drawn.
    bool joinAtLeftVertex(EditorComponent *left, JoinConnector *&join);

private:
    int leftPress(GraphicEvent &event);
    int takeBack(GraphicEvent &event);
    // The vertex segment pressed on: another flow's, else an inner one of the drawn connector.
    EditorSegment *pressedVertex(const FPoint &point);

    std::vector<SplitConnector *> splits_;  // children
    EditorConnector *connector_ = nullptr;  // not owned
};

}  // namespace pim
