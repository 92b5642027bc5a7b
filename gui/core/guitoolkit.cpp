/*
 * Recognises the desktop script by its base name; a null word answers false.
 */
#include "gui/core/guitoolkit.h"

#include "foundation/files/pathname.h"

#include <strings.h>

namespace pim {

bool GuiToolkit::isDeskScript(const char *scriptWord)
{
    return scriptWord && strcasecmp(PathName(scriptWord).name().text(), "desk") == 0;
}

}  // namespace pim
