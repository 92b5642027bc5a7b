/*
 * Shows an error text in a message box under the toolkit's error caption.
 */
#include "gui/guierrordisplay.h"

#include "gui/core/guitexts.h"
#include "gui/messagebox.h"

namespace pim {

void GuiErrorDisplay::show(const char *text)
{
    MessageBox::show(GuiTexts::text(GuiTexts::ERROR_CAPTION), text, MessageBox::ERROR_ICON);
}

}  // namespace pim
