#pragma once

// Folds or unfolds the selected nodes that the area counts as foldable (the class symbols of a
// class diagram) as one undoable edit. Only the nodes whose state differs change. The step beside
// the record is the fold state, which undo gives exactly those nodes back; the record gives back
// the boxes they had (a resized class its size, not the default of its state) and the ends of
// the connectors at them, which moved when the nodes changed size.

#include "diagram/editor/undocommand.h"

#include <vector>

namespace pim {

class EditorArea;
class EditorNode;

class ChangeFoldState : public UndoCommand {
public:
    // The record of the area's diagram is taken now.
    explicit ChangeFoldState(EditorArea *area);

    // Folds (non-zero) or unfolds: 0 when a selected node is foldable, whatever its state;
    // else -1 with the area's refusal (EditorArea::foldRefusedMessage) raised.
    int apply(int foldState);

    const std::vector<EditorNode *> &changedSymbols() const { return changedSymbols_; }

private:
    void undo() override;
    void redo() override;
    // The selected nodes the area may fold, in selection order.
    std::vector<EditorNode *> foldableSelection() const;

    int foldState_ = 0;
    std::vector<EditorNode *> changedSymbols_;  // not owned
    EditorArea *area_;  // not owned
};

}  // namespace pim
