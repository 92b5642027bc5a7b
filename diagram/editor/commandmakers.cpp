/*
 * Looks up makers in one table that is built on the first call and shared afterwards, so a maker
 * assigned through row() serves each later make().
 */
#include "diagram/editor/commandmakers.h"

#include "diagram/editor/editorcommand.h"

namespace pim {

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
