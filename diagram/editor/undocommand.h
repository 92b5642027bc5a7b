#pragma once

// Anything the editor can undo and redo. An area keeps exactly one, and undoing it again redoes
// it: undo and redo are one toggle.
//
// Virtual operations in slot order: the destructor, undo, redo.

namespace pim {

class UndoCommand {
public:
    // Reports an empty MESSAGE, so every command made clears what the user was last told.
    UndoCommand();
    UndoCommand(const UndoCommand &) = delete;
    UndoCommand &operator=(const UndoCommand &) = delete;
    virtual ~UndoCommand();

    virtual void undo() = 0;
    virtual void redo() = 0;

    // Redo when undone, else undo.
    void toggle();
    int undone() const { return undone_; }

private:
    int undone_ = 0;
};

// An empty MESSAGE through the current messenger: the user's last message line is cleared.
void reportEmptyMessage();

}  // namespace pim
