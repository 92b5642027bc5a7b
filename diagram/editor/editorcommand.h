#pragma once

// An undoable command that takes the editor area's events while it runs (placing a node,
// drawing a connector, dragging, editing a label). The area hands it every key, button, motion
// and data event first; the answer says whether it goes on, ends, becomes the undo command and
// whether the event was used up:
//
//     answer  command              undo command   consumed   empty message
//     0       keeps running        -              yes        -
//     1       ends, deleted        -              yes        -
//     2       ends                 yes            yes        yes
//     3       ends                 yes            no         yes
//     4       ends, deleted        -              yes        yes
//     5       ends, deleted        -              no         yes
//
// forceEnd is asked when the area must run something the command may not run beside: 0 it
// cannot end now, 3 ended and kept as the undo command, 5 ended with nothing to keep.
//
// The record of the area's diagram is taken when the command is made (UndoCommand); a command
// that never changes the diagram, or one that only passes events to another, is made
// unrecorded.
//
// Virtual operations in slot order after UndoCommand's: handleEvent, forceEnd.

#include "diagram/editor/undocommand.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class EditorArea;
class EditorComponent;
class GraphicEvent;

class EditorCommand : public UndoCommand {
public:
    enum Answer { goOn = 0, endDeleted = 1, endKept = 2, endKeptPassOn = 3, endDropped = 4, endDroppedPassOn = 5 };

    enum Recording { recorded, unrecorded };

    explicit EditorCommand(EditorArea *area, Recording recording = recorded);

    // The event is a ButtonEvent, MouseMoveEvent, KeyEvent or DataArrivalEvent by its kind.
    virtual int handleEvent(GraphicEvent &event) = 0;
    virtual int forceEnd() { return 0; }

    EditorArea *area() const { return area_; }
    void setArea(EditorArea *area) { area_ = area; }
    // The point on the area's grid; a grid step below 1 snaps nothing.
    FPoint snapToGrid(const FPoint &point) const;
    // The area's label under the pointer may belong to what goes.
    void beforeTakingBack() override;

private:
    EditorArea *area_;  // not owned
};

// The kind of the component's knowledge (a CompKind); NONE without a component or knowledge.
int componentKind(const EditorComponent *component);
// The numbered message shown to the user at once.
void tellUser(int number);

}  // namespace pim
