/*
 * Hides the selection and its dependents through group_ as soon as the maker runs, then hands the
 * joins and the hidden members to the command so that undo and redo can replay the deletion.
 */
#include "diagram/editor/commands/groups/deletegroup.h"

#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorarea.h"

namespace pim {

DeleteGroup::DeleteGroup(EditorArea *area) : EditorCommand(area), group_(area->collection()) {}

std::unique_ptr<EditorCommand> DeleteGroup::make(const CommandStart &start)
{
    if (!start.area || !start.area->collection()) return nullptr;
    auto command = std::make_unique<DeleteGroup>(start.area);
    if (command->deleteSelection() != 0) return nullptr;
    return command;
}

int DeleteGroup::deleteSelection()
{
    if (group_.removeAll(area()->editorCheck()) != 0) {
        // removeAll has already shown the members again, but it leaves the attachments to this
        // command's record.
        restoreBefore();
        return -1;
    }
    // Nothing to delete: the previous undo command stays.
    if (group_.nodes().empty() && group_.connectors().empty() && group_.coNodes().empty() &&
        group_.freeSegments().empty())
        return -1;
    // takeJoins moves the whole list out, so group_.joins() is empty afterwards and each join has
    // the command as its single owner.
    for (std::unique_ptr<JoinConnector> &join : group_.takeJoins()) adopt(std::move(join));
    for (EditorComponent *member : group_.members()) ownWhileDone(member);
    area()->markModified();
    return 0;
}

}  // namespace pim
