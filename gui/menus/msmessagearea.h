#pragma once

// The status line at the bottom of a main window, with a size grip. Scripts show one line of
// text in it; while a menu is open the main window shows the highlighted item's hint over it.

#include "gui/kernel/msmainwindow.h"
#include "gui/layout/mswidgetelement.h"

#include <QStatusBar>

class QLabel;

namespace pim {

class MsMessageArea : public MsWidgetElement<QStatusBar> {
public:
    // The longest message read back.
    static constexpr int maxMessageLength = 255;

    // Becomes the window's message area; made at once inside a window that is set up.
    MsMessageArea(MsMainWindow *window, const String &name);
    // Leaves the window, which gives the room to its client.
    ~MsMessageArea() override;

    void *castTo(const std::type_info &type) override;

    void setMessage(const String &text);
    // The shown text, at most 255 characters of it; before set-up the pending text.
    String message() const;
    // Becomes the window's message area; the window it had forgets it.
    void attachTo(MsMainWindow *window);
    MsMainWindow *mainWindow() const { return MsMainWindow::exists(mainWindow_) ? mainWindow_ : nullptr; }

protected:
    void setUpWindow() override;

private:
    QLabel *label_;
    String pendingText_;
    MsMainWindow *mainWindow_ = nullptr;
};

}  // namespace pim
