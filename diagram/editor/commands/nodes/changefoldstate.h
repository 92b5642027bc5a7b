#pragma once

// Folds or unfolds the selected nodes that the area counts as foldable (the class symbols of a
// class diagram) as one undoable edit. Only the nodes whose state differs change, so undo gives
// exactly those the other state again and puts back the ends of the connectors at every
// foldable selected node, which moved when the nodes changed size.

#include "diagram/editor/commands/connclickinfo.h"
#include "diagram/editor/undocommand.h"

#include <vector>

namespace pim {

class EditorArea;
class EditorNode;

class ChangeFoldState : public UndoCommand {
public:
    // The connector ends at the foldable selected nodes are taken now.
    explicit ChangeFoldState(EditorArea *area);

    // Folds (non-zero) or unfolds: 0 when a selected node is foldable, whatever its state;
    // else -1 with the area's refusal (EditorArea::foldRefusedMessage) raised.
    int apply(int foldState);
    void undo() override;
    void redo() override;

    const std::vector<EditorNode *> &changedSymbols() const { return changedSymbols_; }

private:
    // The selected nodes the area may fold, in selection order.
    std::vector<EditorNode *> foldableSelection() const;

    int foldState_ = 0;
    std::vector<EditorNode *> changedSymbols_;  // not owned
    EditorArea *area_;  // not owned
    std::vector<ConnClickInfo> ends_;
};

}  // namespace pim
