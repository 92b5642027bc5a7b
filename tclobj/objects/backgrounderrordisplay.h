#pragma once

// Where background errors go when no script procedure takes them. The text goes to the
// standard error stream until the GUI installs a display that shows an error box.

namespace pim {

class BackgroundErrorDisplay {
public:
    virtual ~BackgroundErrorDisplay() = default;

    // Shows the text with the caption "Error".
    virtual void show(const char *text);

    // The installed display; a standard-error one when none was installed.
    static BackgroundErrorDisplay *current();
    // Installs a display (kept by the caller) and returns the previous one; null restores the
    // standard-error display.
    static BackgroundErrorDisplay *setCurrent(BackgroundErrorDisplay *display);
};

}  // namespace pim
