#include "diagram/editor/undocommand.h"

#include "foundation/messages/message.h"
#include "foundation/messages/messenger.h"

namespace pim {

UndoCommand::UndoCommand()
{
    reportEmptyMessage();
}

UndoCommand::~UndoCommand() = default;

void UndoCommand::toggle()
{
    if (undone_) {
        redo();
        undone_ = 0;
    } else {
        undo();
        undone_ = 1;
    }
}

void reportEmptyMessage()
{
    Messenger::report(Message(MESSAGE, ""));
}

}  // namespace pim
