#pragma once

// The one application object of the process: it owns the QApplication, is the process's idle
// task manager and ends the chain of parents. When the message loop starts it chooses the main
// window (the console terminal when the script made no main window), sets it up and shows it as
// asked; the loop ends when that window is destroyed. While
// the loop has nothing else to do it runs the idle tasks.
//
// Windows that scripts delete are condemned: they are destroyed once no script runs and no
// modal loop is open, so never inside the script or the handler of their own that asked. That
// happens as soon as the loop gets there, whatever the scripts did meanwhile (`update`,
// `vwait`), without waiting for a further event.

#include "graphics/events/idletaskmanager.h"
#include "gui/kernel/guierrordisplay.h"
#include "gui/kernel/mscomponent.h"
#include "gui/kernel/msguiparent.h"

#include <QPointer>

#include <memory>
#include <vector>

class QApplication;
class QObject;

namespace pim {

class MsInOutTerm;
class MsMainWindow;

class MsGuiApplication : public MsComponent, public IdleTaskManager, public MsGuiParent {
public:
    // How the main window is shown when the loop sets it up.
    enum ShowCommand { SHOW_HIDDEN, SHOW_DEFAULT, SHOW_MAXIMIZED };

    // Without a display and without a chosen Qt platform, the offscreen platform is used. Qt
    // sees the program name only, so that it takes none of the script's arguments.
    MsGuiApplication(const String &name, const char *programName);
    ~MsGuiApplication() override;

    static MsGuiApplication *current() { return current_; }

    void *castTo(const std::type_info &type) override;

    void setValue(int value) override { lastValue_ = value; }
    int lastValue() const { return lastValue_; }
    bool isSetUp() const override { return false; }

    // Chooses the current main window; false, after telling the user, when there is none.
    virtual bool initMainWindow();
    // One idle call: runs the idle tasks; 1 while tasks remain (the loop does not sleep), else 0.
    virtual int idleAction(long idleCount);
    // The start-up splash when the script (the second argument) is the desktop script, over
    // the main window when there is one.
    void showSplash(int argc, const char *const *argv);
    // Runs the message loop with the chosen main window; the exit status.
    int run();
    bool isRunning() const { return running_; }

    int showCommand() const { return showCommand_; }
    // A main window popped up before it exists is shown when the loop sets it up.
    void showWhenSetUp();
    void showMaximizedWhenSetUp() { showCommand_ = SHOW_MAXIMIZED; }
    MsMainWindow *mainWindow() const { return mainWindow_; }
    // The chosen main window is gone: the loop ends.
    void mainWindowDestroyed(MsMainWindow *window);
    // The console terminal closed or went; when it was the loop's window, the loop ends.
    void terminalGone(MsInOutTerm *terminal);

    QApplication &qtApplication() { return *qtApplication_; }

    // The window (or other Qt object) is destroyed later, see above.
    void condemn(QObject *object);
    // Destroys the condemned objects when no script runs and no modal loop is open.
    void destroyCondemned();
    // Destroys a condemned object at once: its owner knows that none of its code runs now (a
    // script that makes and deletes windows in a loop would otherwise pile them up).
    void destroyNow(QObject *object);

private:
    static inline MsGuiApplication *current_ = nullptr;

    int argc_ = 1;
    char *argv_[2];
    std::unique_ptr<QApplication> qtApplication_;
    GuiErrorDisplay errorDisplay_;
    BackgroundErrorDisplay *previousDisplay_ = nullptr;
    int lastValue_ = 0;
    int showCommand_ = SHOW_HIDDEN;
    long idleCount_ = 0;
    bool running_ = false;
    MsMainWindow *mainWindow_ = nullptr;
    MsInOutTerm *terminal_ = nullptr;  // the loop's window when there is no main window
    std::vector<QPointer<QObject>> condemned_;
    bool condemnedCallPosted_ = false;
};

}  // namespace pim
