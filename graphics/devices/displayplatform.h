#pragma once

// The window system a process draws on: a program started without a display (no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM) draws offscreen, so that it also runs on a server.
// Called before the Qt application is made.

namespace pim {

void useOffscreenWithoutDisplay();

}  // namespace pim
