/*
 * Keeps a shared table of makers, built on first use, and starts commands through it. Only the
 * ResizeObject row is filled at the beginning; other kinds make null until a maker is assigned
 * through row().
 */
#include "diagram/editor/commands/commandmakers.h"

#include "diagram/editor/commands/editorcommand.h"
#include "diagram/editor/commands/resizeobject.h"

namespace pim {

namespace {

// The commands' own makers, one row each.
std::array<CommandMaker, commandKindCount> builtInRows()
{
    std::array<CommandMaker, commandKindCount> table;
    // The remaining rows are empty functions, which make() tests before calling.
    table[std::size_t(CommandKind::ResizeObject)] = ResizeObject::make;
    return table;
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
