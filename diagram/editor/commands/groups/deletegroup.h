#pragma once

// Deletes the selection with everything that depends on it (see CompGroup): run at once by the
// area's delete operation, then its undo command. The joins are its children; steps beside the
// record, which gives back the attachments: undo shows the members again, redo hides them. The
// members belong to the command while it is done.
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

    CompGroup &group() { return group_; }

private:
    void undo() override { group_.showMembers(); }
    void redo() override { group_.hideMembers(); }

    CompGroup group_;
};

}  // namespace pim
