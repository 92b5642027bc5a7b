/*
 * Sets one fold state on the selected foldable nodes and can reverse it. apply stores the state
 * and the nodes that differ from it, then calls redo for the first run; undo and redo later walk
 * that stored list, not the current selection.
 */
#include "diagram/editor/commands/nodes/changefoldstate.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/editor/editorarea.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

ChangeFoldState::ChangeFoldState(EditorArea *area) : UndoCommand(area->collection()), area_(area) {}

std::vector<EditorNode *> ChangeFoldState::foldableSelection() const
{
    std::vector<EditorNode *> foldable;
    CompCollection *collection = area_->collection();
    if (!collection) return foldable;
    for (EditorComponent *component : collection->selectedNodes())
        if (auto *node = rttiCast<EditorNode>(component); node && area_->isFoldable(component))
            foldable.push_back(node);
    return foldable;
}

int ChangeFoldState::apply(int foldState)
{
    // Reduced to 0 or 1 so that undo can derive the opposite: apply(5) stores 1, and undo sets 0.
    foldState_ = foldState ? 1 : 0;
    const std::vector<EditorNode *> foldable = foldableSelection();
    if (foldable.empty()) {
        ExceptionHandler::current()->raise(ERROR, area_->foldRefusedMessage());
        return -1;
    }
    // Undo gives one state to the whole list, so nodes already in the wanted state must stay out.
    // When folding A (folded) and B (unfolded), only B is listed, and undo leaves A folded.
    for (EditorNode *node : foldable)
        if (!node->hasFoldState(foldState_)) changedSymbols_.push_back(node);
    redo();
    return 0;
}

void ChangeFoldState::redo()
{
    for (EditorNode *symbol : changedSymbols_) symbol->setFoldState(foldState_);
}

void ChangeFoldState::undo()
{
    for (EditorNode *symbol : changedSymbols_) symbol->setFoldState(foldState_ ? 0 : 1);
}

}  // namespace pim
