/*
 * Copies the selection and lets the copies follow the pointer until a button release keeps them,
 * or the right button or escape drops them. make() returns a command only when the copies exist,
 * so the event handling and undo() use copy_ without a test.
 */
#include "diagram/editor/commands/copygroup.h"

#include "diagram/editor/commands/commandmakers.h"
#include "diagram/editor/commands/movegroup.h"
#include "diagram/editor/editorarea.h"
#include "graphics/events/graphicevent.h"

namespace pim {

CopyGroup::CopyGroup(EditorArea *area) : EditorCommand(area), source_(area->collection()) {}

std::unique_ptr<EditorCommand> CopyGroup::make(const CommandStart &start)
{
    if (!start.area || !start.area->collection()) return nullptr;
    auto command = std::make_unique<CopyGroup>(start.area);
    if (command->makeCopies() != 0) return nullptr;
    return command;
}

int CopyGroup::makeCopies()
{
    copy_ = source_.makeCopy(area()->editorCheck());
    if (!copy_) return -1;
    area()->setCursorKind(EditorArea::moveCursor);
    return 0;
}

int CopyGroup::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case PointerMotion:
            copy_->dragTo(event.position, area()->gridDelta(), drawingLimit(area()));
            return goOn;
        case LeftButtonRelease:
        case MiddleButtonRelease: area()->markModified(); return endKept;
        // The copies are taken out of the diagram before the command is dropped.
        case RightButtonPress: toggle(); return endDropped;
        case KeyPress: {
            auto *key = dynamic_cast<KeyEvent *>(&event);
            if (!key || key->keyCode != EscapeKey) return goOn;
            toggle();
            return endDropped;
        }
        default: return goOn;
    }
}

// The copied group counts as gathered and has no joins, so this removal just hides its members and
// cannot be refused.
void CopyGroup::undo()
{
    copy_->removeAll(area()->editorCheck());
}

void CopyGroup::redo()
{
    copy_->restoreAll();
}

}  // namespace pim
