/*
 * Passes a background error's text on to MessageBox::show with the fixed error caption and icon.
 */
#include "gui/kernel/guierrordisplay.h"

#include "gui/core/guitexts.h"
#include "gui/kernel/messagebox.h"

namespace pim {

void GuiErrorDisplay::show(const char *text)
{
    MessageBox::show(GuiTexts::text(GuiTexts::ERROR_CAPTION), text, MessageBox::ERROR_ICON);
}

}  // namespace pim
