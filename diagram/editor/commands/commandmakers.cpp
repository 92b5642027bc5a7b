#include "diagram/editor/commands/commandmakers.h"

#include "diagram/editor/commands/editorcommand.h"
#include "diagram/editor/commands/insertconnector.h"
#include "diagram/editor/commands/insertrakeconnector.h"

namespace pim {

namespace {

template <class Command> std::unique_ptr<EditorCommand> makeDrawing(const CommandStart &start)
{
    return std::make_unique<Command>(start.area);
}

std::array<CommandMaker, commandKindCount> builtInRows()
{
    std::array<CommandMaker, commandKindCount> made;
    made[std::size_t(CommandKind::InsertConnector)] = makeDrawing<InsertConnector>;
    made[std::size_t(CommandKind::InsertRakeConnector)] = makeDrawing<InsertRakeConnector>;
    return made;
}

}  // namespace

std::array<CommandMaker, commandKindCount> &CommandMakers::rows()
{
    static std::array<CommandMaker, commandKindCount> table = builtInRows();
    return table;
}

CommandMaker &CommandMakers::row(CommandKind kind)
{
    return rows()[std::size_t(kind)];
}

std::unique_ptr<EditorCommand> CommandMakers::make(CommandKind kind, const CommandStart &start)
{
    const CommandMaker &maker = row(kind);
    return maker ? maker(start) : nullptr;
}

}  // namespace pim
