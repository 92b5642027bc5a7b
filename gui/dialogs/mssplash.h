#pragma once

// The start-up picture of the desktop script: a thin-bordered window without a title bar, its
// caption "Vantorim", centred on the screen's whole area. It goes at the first of: a left click
// on any window of the program, the end of its time (seven seconds), or the first dialog or main
// window popped up. One exists per process at most, in the process's splash slot.

#include "foundation/text/string.h"
// After the foundation header: Qt's keyword macros clash with names in the foundation's lists.
#include "gui/dialogs/dialogdriver.h"
#include "gui/kernel/windowgeometry.h"

#include <QBasicTimer>
#include <QImage>
#include <QWidget>

namespace pim {

class MsSplash : public QWidget {
public:
    static constexpr int shownMilliseconds = 7000;

    // A splash of the picture over the parent window (none at start-up).
    MsSplash(QWidget *parent, const QImage &picture, int milliseconds = shownMilliseconds);
    ~MsSplash() override;

    // Shows the picture "splash" of the installation's bitmaps when the script's base name
    // (without directory and extension) is "desk" in any case; without the picture, nothing.
    static void showFor(const char *scriptWord, QWidget *parent);
    // The splash shown now; null when none.
    static MsSplash *current();
    // Closes the splash shown now, if any: the popUp of every dialog and main window calls it.
    static void closeCurrent();
    // The window centred on the desktop, whatever the desktop's size.
    static WindowRect centred(int width, int height, const WindowRect &desktop);

    // Ends the timer, gives the mouse back, clears the slot and closes the window; once.
    void closeSplash();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QImage picture_;
    int milliseconds_;
    QBasicTimer timer_;
    DialogSession session_{DialogDriver::SPLASH, String()};
};

}  // namespace pim
