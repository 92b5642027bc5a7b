#pragma once

// Deletes the selection with everything that depends on it (see CompGroup): run at once by the
// area's delete operation, then its undo command. Undo shows everything again with its
// attachments; redo hides it again and redoes the joins. Destroyed in the deleted state, the
// command deletes the components.
//
// Virtual operations: those of UndoCommand.

#include "diagram/editor/commands/groups/compgroup.h"
#include "diagram/editor/editorcommand.h"

#include <memory>

namespace pim {

struct CommandStart;

class DeleteGroup : public EditorCommand {
public:
    explicit DeleteGroup(EditorArea *area);

    // The maker of the area's table: the selection deleted, or null with the reasons raised.
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // 0, or -1 when the gathering or a join refused (250007, 250012, 250013), nothing changed.
    int deleteSelection();
    // Never the running command: it ends at once.
    int handleEvent(GraphicEvent &) override { return endKept; }
    void undo() override;
    void redo() override;

    CompGroup &group() { return group_; }

private:
    CompGroup group_;
};

}  // namespace pim
