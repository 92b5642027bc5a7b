/*
 * Fetches a text by its entry number on every call, caching nothing.
 */
#include "gui/guitexts.h"

#include "foundation/message.h"

namespace pim {

String GuiTexts::text(int entry)
{
    return Message::lookupText(204, entry).text();
}

}  // namespace pim
