#pragma once

// Anything the editor can undo and redo. An area keeps exactly one, and undoing it again redoes
// it: undo and redo are one toggle.
//
// A command that changes a diagram holds what it changed as data: the record of the diagram
// taken when it was made and the one taken when it ends kept (keep). Undo runs the command's own
// steps, undoes its children last first and restores the record before; redo redoes the children
// first first, runs its steps and restores the record after. The steps are only what no record
// gives back: components shown that the command made and hidden that it took away, texts, the
// class binding of a name. So a redo and the first doing reach the same diagram.
//
// The components a command made belong to it while it is undone, those it took away while it is
// done; whichever it holds then goes with it, through the collection's one operation that
// destroys a component.
//
//     auto command = std::make_unique<Some>(collection);   // the record before
//     ... the change ...
//     command->keep();                                     // the record after
//     command->toggle();                                   // undone
//
// Virtual operations in slot order: the destructor, undo, redo.

#include <memory>
#include <vector>

namespace pim {

class ChangeRecord;
class CompCollection;
class EditorComponent;

class UndoCommand {
public:
    // Reports an empty MESSAGE, so every command made clears what the user was last told. With a
    // collection the record before is taken now; without one nothing is recorded.
    explicit UndoCommand(CompCollection *recorded = nullptr);
    UndoCommand(const UndoCommand &) = delete;
    UndoCommand &operator=(const UndoCommand &) = delete;
    // The components the command holds in its state go, then its children, last first.
    virtual ~UndoCommand();

    // Redo when undone, else undo.
    void toggle();
    int undone() const { return undone_; }
    // The command ended kept: the record after is the diagram as it is now.
    void keep();

protected:
    // The command's own steps beside the record; none by default.
    virtual void undo() {}
    virtual void redo() {}

    // A command run as a part of this one: undone and redone with it, in order.
    void adopt(std::unique_ptr<UndoCommand> child);
    // The part adopted last, undone and dropped; nothing without one.
    void takeBackLastChild();
    // Every part undone, last first, and dropped.
    void takeBackChildren();
    // The diagram as the record before has it, while the command still runs.
    void restoreBefore();
    // The component the command made: the command's while it is undone.
    void ownWhileUndone(EditorComponent *made);
    // The component the command took away: the command's while it is done.
    void ownWhileDone(EditorComponent *removed);
    // One the command made and takes back while it runs: destroyed now.
    void discard(EditorComponent *made);
    // Before the running command takes back a part of it, which deletes what that part made:
    // whatever points into it lets go. Nothing by default.
    virtual void beforeTakingBack() {}

private:
    int undone_ = 0;
    std::unique_ptr<ChangeRecord> record_;
    std::vector<std::unique_ptr<UndoCommand>> children_;
    std::vector<EditorComponent *> made_;
    std::vector<EditorComponent *> removed_;
};

// An empty MESSAGE through the current messenger: the user's last message line is cleared.
void reportEmptyMessage();

}  // namespace pim
