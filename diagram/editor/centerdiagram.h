#pragma once

// Puts a diagram's contents at a fixed margin from the drawing's origin, sizes the drawing to
// hold them with the same margin around, and scrolls the window so that they lie in its middle.
// The area runs it once and drops it: it never becomes the undo command, and its undo and redo
// do nothing.

#include "diagram/editor/undocommand.h"

namespace pim {

class EditorArea;

class CenterDiagram : public UndoCommand {
public:
    static constexpr float margin = 800.0f;

    explicit CenterDiagram(EditorArea *area) : area_(area) {}

    void undo() override {}
    void redo() override {}
    // The contents move only when asked or when the diagram has no node; the first node then
    // lands on the grid. 0.
    int center(int moveContents);
    // Whether the last center moved the contents by a nonzero offset.
    bool movedContents() const { return movedContents_; }

private:
    EditorArea *area_;  // not owned
    bool movedContents_ = false;
};

}  // namespace pim
