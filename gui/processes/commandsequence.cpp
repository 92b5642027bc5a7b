/*
 * Walks the split command list by an index that the caller owns and that counts the commands taken
 * so far.
 */
#include "gui/processes/commandsequence.h"

#include "gui/core/guitexts.h"

namespace pim {

String CommandSequence::next(int &index) const
{
    String command;
    while (index < count() && command.length() == 0) command = commands_[std::size_t(index++)];
    // Past a finished list ranLast finds no command: with two commands the index becomes 3, not 2.
    if (command.length() == 0) index = count() + 1;
    return command;
}

String CommandSequence::ranLast(int position) const
{
    return position > 0 && position <= count() ? commands_[std::size_t(position - 1)] : String();
}

String CommandSequence::notExecuted(int index) const
{
    String rest;
    for (; index < count(); ++index) rest = rest + "-> " + commands_[std::size_t(index)] + "\n";
    return rest.length() > 0 ? GuiTexts::text(GuiTexts::NOT_EXECUTED) + "\n" + rest : String();
}

}  // namespace pim
