#pragma once

// Places copies of the selected nodes (with the nodes they enclose) and connected nodes: the
// copies are made at once over their originals and follow the pointer, centred on it, until a
// release ends the command as the undo command; the right button or escape throws them away.
// Connectors are not copied. Steps beside the record: undo hides the copies, redo shows them,
// the record putting them where they were placed. They belong to the command while it is
// undone.
//
// Virtual operations: those of EditorCommand.

#include "diagram/editor/commands/groups/compgroup.h"
#include "diagram/editor/editorcommand.h"

#include <memory>

namespace pim {

struct CommandStart;

class CopyGroup : public EditorCommand {
public:
    explicit CopyGroup(EditorArea *area);

    // The maker of the area's table: the copies made, or null with the reasons raised.
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // 0 with the copies shown and the move cursor; -1 (250019, 250022, a check's refusal, or
    // nothing to copy) with nothing left behind.
    int makeCopies();
    int handleEvent(GraphicEvent &event) override;

    CompGroup *copies() const { return copy_.get(); }

private:
    void undo() override { copy_->hideMembers(); }
    void redo() override { copy_->showMembers(); }

    CompGroup source_;
    std::unique_ptr<CompGroup> copy_;
};

}  // namespace pim
