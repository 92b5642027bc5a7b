/*
 * Fills the table that turns a command kind into a maker. Simple commands share two templates, one
 * for those that need just the area and one for those that need a connector; the others bring
 * their own make function. A maker answers null when the start does not suit its command.
 */
#include "diagram/editor/commandmakers.h"

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/editor/commands/groups/copygroup.h"
#include "diagram/editor/commands/groups/deletegroup.h"
#include "diagram/editor/editorcommand.h"
#include "diagram/editor/commands/connectors/insertconnector.h"
#include "diagram/editor/commands/nodes/insertconode.h"
#include "diagram/editor/commands/nodes/insertnode.h"
#include "diagram/editor/commands/connectors/insertrakeconnector.h"
#include "diagram/editor/commands/connectors/insertvertex.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/commands/groups/movegroup.h"
#include "diagram/editor/commands/nodes/resizeobject.h"
#include "diagram/editor/commands/connectors/replaceconnector.h"
#include "diagram/editor/commands/nodes/replacenode.h"
#include "diagram/editor/commands/selectarea.h"
#include "diagram/editor/commands/connectors/untieend.h"
#include "diagram/editor/commands/connectors/untiestart.h"

namespace pim {

namespace {

// The commands that start on the area's hit state alone.
template <class Command> std::unique_ptr<EditorCommand> makeOnArea(const CommandStart &start)
{
    // The start's component, label and point are ignored here.
    return std::make_unique<Command>(start.area);
}

std::unique_ptr<EditorCommand> makeModifyText(const CommandStart &start)
{
    // A null label also fails the cast, so a start without a label is refused like one with a
    // label of another type.
    auto *label = dynamic_cast<EditorLabel *>(start.label);
    if (!label) return nullptr;
    return std::make_unique<ModifyText>(start.area, label);
}

// The commands that pull an end of the start's connector loose.
template <class Command> std::unique_ptr<EditorCommand> makeOnConnector(const CommandStart &start)
{
    // The component must be a connector, as the command's constructor takes one; a node here
    // starts nothing.
    auto *connector = rttiCast<EditorConnector>(start.component);
    if (!connector) return nullptr;
    return std::make_unique<Command>(start.area, connector);
}

}  // namespace

std::array<CommandMaker, commandKindCount> CommandMakers::builtInRows()
{
    // The rows begin as empty functions, so a kind without an assignment below makes null instead
    // of failing. The array's size comes from ReplaceConnector, the last kind, at 14 + 1 = 15; a
    // kind added after it would index past the end unless commandKindCount changes too.
    std::array<CommandMaker, commandKindCount> made;
    made[std::size_t(CommandKind::SelectArea)] = makeOnArea<SelectArea>;
    made[std::size_t(CommandKind::InsertNode)] = makeOnArea<InsertNode>;
    made[std::size_t(CommandKind::InsertCoNode)] = makeOnArea<InsertCoNode>;
    made[std::size_t(CommandKind::ModifyText)] = makeModifyText;
    made[std::size_t(CommandKind::InsertConnector)] = makeOnArea<InsertConnector>;
    made[std::size_t(CommandKind::InsertRakeConnector)] = makeOnArea<InsertRakeConnector>;
    // A command's own make receives the complete start and decides for itself whether it can
    // begin.
    made[std::size_t(CommandKind::MoveGroup)] = MoveGroup::make;
    made[std::size_t(CommandKind::CopyGroup)] = CopyGroup::make;
    made[std::size_t(CommandKind::DeleteGroup)] = DeleteGroup::make;
    made[std::size_t(CommandKind::InsertVertex)] = makeOnArea<InsertVertex>;
    made[std::size_t(CommandKind::UntieStart)] = makeOnConnector<UntieStart>;
    made[std::size_t(CommandKind::UntieEnd)] = makeOnConnector<UntieEnd>;
    made[std::size_t(CommandKind::ResizeObject)] = ResizeObject::make;
    made[std::size_t(CommandKind::ReplaceNode)] = ReplaceNode::make;
    made[std::size_t(CommandKind::ReplaceConnector)] = ReplaceConnector::make;
    return made;
}

}  // namespace pim
