/*
 * Copies the selection at once through source_ and keeps the resulting group in copy_. The maker
 * returns a command only if there is something to place; after that, pointer motions drag copy_
 * and other events go to the handler shared with the group move.
 */
#include "diagram/editor/commands/groups/copygroup.h"

#include "diagram/editor/commandmakers.h"
#include "diagram/editor/commands/groups/movegroup.h"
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
    // Nothing copyable selected (connectors are not copied): nothing to place.
    if (copy_ && copy_->nodes().empty() && copy_->coNodes().empty()) copy_.reset();
    if (!copy_) return -1;
    // Reached only with a non-empty copy_, so a command returned by make can use copy_ in its
    // events, undo and redo without a null test.
    for (EditorComponent *copy : copy_->members()) ownWhileUndone(copy);
    area()->setCursorKind(EditorArea::moveCursor);
    return 0;
}

int CopyGroup::handleEvent(GraphicEvent &event)
{
    if (event.kind != PointerMotion) return endOfGroupDrag(*this, event);
    // The far corner is a real bound here, unlike in a group move, which lets the drawing grow.
    copy_->dragTo(event.position, area()->gridDelta(), drawingLimit(area()));
    return goOn;
}

}  // namespace pim
