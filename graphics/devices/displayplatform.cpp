/*
 * Selects Qt's offscreen platform through the process environment when no display is configured.
 */
#include "graphics/devices/displayplatform.h"

#include <cstdlib>

namespace pim {

void useOffscreenWithoutDisplay()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(variable);
        // A variable set to an empty text counts as unset.
        if (value && *value) return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace pim
