#pragma once

// Places copies of the selected nodes (with the nodes they enclose) and connected nodes: the
// copies are made at once over their originals and follow the pointer, centred on it, until a
// release ends the command as the undo command; the right button or escape throws them away.
// Connectors are not copied. Undo hides the copies, redo shows them where they were placed;
// destroyed while they are hidden, the command deletes them.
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
    void undo() override;
    void redo() override;

    CompGroup *copies() const { return copy_.get(); }

private:
    CompGroup source_;
    std::unique_ptr<CompGroup> copy_;
};

}  // namespace pim
