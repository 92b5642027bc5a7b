#pragma once

// The one seam between the editor area and its commands: a row per command the area starts,
// each a maker that the command's own code (or a test) fills in. An empty row starts nothing:
// the event that would have started it goes on as if no command took it, and an operation that
// needed it answers -1.
//
// The makers of the operations applied at once (CopyGroup prepares the copy, DeleteGroup deletes
// the selection, ReplaceNode and ReplaceConnector replace) make and apply; a command that cannot
// start is deleted by its maker, which then answers null.

#include "graphics/geometry/fpoint.h"

#include <array>
#include <functional>
#include <memory>

namespace pim {

class EditorArea;
class EditorCommand;
class EditorComponent;
class FILabel;

enum class CommandKind {
    SelectArea,
    InsertNode,
    InsertCoNode,
    ModifyText,
    InsertConnector,
    InsertRakeConnector,
    MoveGroup,
    CopyGroup,
    DeleteGroup,
    InsertVertex,
    UntieStart,
    UntieEnd,
    ResizeObject,
    ReplaceNode,
    ReplaceConnector,
};
constexpr int commandKindCount = int(CommandKind::ReplaceConnector) + 1;

// What a command starts on, beside the area's hit state: the component moved, resized or
// replaced (null: the whole selection), the label edited, the point a move starts from.
struct CommandStart {
    EditorArea *area = nullptr;
    EditorComponent *component = nullptr;
    FILabel *label = nullptr;
    FPoint from;
    bool hasFrom = false;
};

using CommandMaker = std::function<std::unique_ptr<EditorCommand>(const CommandStart &start)>;

class CommandMakers {
public:
    // The row of the kind, empty until filled.
    static CommandMaker &row(CommandKind kind);
    // The command of the row, or null when the row is empty or the maker refused.
    static std::unique_ptr<EditorCommand> make(CommandKind kind, const CommandStart &start);

private:
    static std::array<CommandMaker, commandKindCount> &rows();
    // The rows of the commands the editor is built with, filled where those commands live
    // (commands/builtinmakers.cpp), so that the area's folder includes none of them.
    static std::array<CommandMaker, commandKindCount> builtInRows();
};

}  // namespace pim
