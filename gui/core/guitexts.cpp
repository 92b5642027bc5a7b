/*
 * Fetches the toolkit's texts by entry number from message module 204 and substitutes any
 * arguments one by one, first to last.
 */
#include "gui/core/guitexts.h"

#include "foundation/messages/message.h"

namespace pim {

String GuiTexts::text(int entry)
{
    return Message::lookupText(204, entry).text();
}

String GuiTexts::text(int entry, std::initializer_list<String> arguments)
{
    MessageTemplate filled = Message::lookupText(204, entry);
    for (const String &argument : arguments) filled.substitute(argument);
    return filled.text();
}

}  // namespace pim
