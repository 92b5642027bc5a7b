/*
 * Starts Qt, runs the message loop around one chosen window and postpones the destruction of Qt
 * objects. The constructor installs the message handler, error display and idle hook; the
 * destructor detaches the last two before deleting the remaining windows. run picks the main
 * window or else the terminal, and the loop ends when that one reports itself gone. Condemned
 * objects wait in a list that both a queued call and the idle pass try to empty, since either may
 * come while a script or nested loop is active.
 */
#include "gui/kernel/msguiapplication.h"

#include "foundation/customdebug.h"
#include "graphics/devices/displayplatform.h"
#include "gui/core/guitexts.h"
#include "gui/core/tclnotifier.h"
#include "gui/dialogs/mssplash.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/messagebox.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/processes/msinoutterm.h"
#include "tclobj/objects/zltclglobs.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace pim {

namespace {

// Qt's own diagnostics (a platform without raise, the runtime directory) are the program's
// debug output of category "qt", not text for the user; fatal ones still reach the terminal.
void qtMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    QByteArray line = text.toLocal8Bit();
    // Qt aborts the process once the handler returns from a fatal message, so the line goes
    // straight to stderr.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", line.constData());
        return;
    }
    CustomDebug *debug = CustomDebug::current();
    debug->stream("qt", 1) << debug->heading("qt", 1) << line.constData() << "\n";
}

}  // namespace

MsGuiApplication::MsGuiApplication(const String &name, const char *programName) : MsComponent(name)
{
    // Has to come before the QApplication, whose constructor picks the platform. The handler is
    // installed first too, so it also receives start-up diagnostics.
    useOffscreenWithoutDisplay();
    qInstallMessageHandler(qtMessage);
    argv_[0] = const_cast<char *>(programName);
    argv_[1] = nullptr;
    // QApplication keeps references to argc and argv, which is why both are members and not
    // locals.
    qtApplication_ = std::make_unique<QApplication>(argc_, argv_);
    // Closing the last window does not end the loop; mainWindowDestroyed and terminalGone do that.
    QApplication::setQuitOnLastWindowClosed(false);
    GuiMetrics::applyStyle(*qtApplication_);
    previousDisplay_ = BackgroundErrorDisplay::setCurrent(&errorDisplay_);
    TclNotifier::setIdleWork([this] { return idleAction(idleCount_++) != 0; });
    current_ = this;
}

MsGuiApplication::~MsGuiApplication()
{
    // Cleared first, so code that runs while the windows are deleted finds no current application.
    current_ = nullptr;
    TclNotifier::setIdleWork(nullptr);
    BackgroundErrorDisplay::setCurrent(previousDisplay_);
    // The widget tree owns the elements; whatever is left goes before Qt does. Deleting one
    // window may delete others, hence the guarded copy.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) windows.append(window);
    for (const QPointer<QWidget> &window : windows) delete window.data();
}

void *MsGuiApplication::castTo(const std::type_info &type)
{
    if (isClass<MsGuiApplication>(type)) return this;
    return uniqueCast(type, MsGuiParent::castTo(type), MsComponent::castTo(type));
}

bool MsGuiApplication::initMainWindow()
{
    mainWindow_ = MsMainWindow::current();
    if (mainWindow_) return true;
    terminal_ = MsInOutTerm::current();
    if (terminal_) return true;
    MessageBox::show(GuiTexts::text(GuiTexts::EXITING_CAPTION), GuiTexts::text(GuiTexts::NO_MAIN_WINDOW),
                     MessageBox::ERROR_ICON);
    return false;
}

int MsGuiApplication::idleAction(long)
{
    // Retries what a queued call had to leave because a script or nested loop was active.
    if (!condemned_.empty()) destroyCondemned();
    return runTasks() ? 0 : 1;
}

void MsGuiApplication::condemn(QObject *object)
{
    condemned_.emplace_back(object);
    // One queued call serves all objects condemned before it runs.
    if (condemnedCallPosted_) return;
    // Right after the script when it ran from the loop; else the loop's next idle pass.
    condemnedCallPosted_ = true;
    QMetaObject::invokeMethod(
        qtApplication_.get(),
        [this] {
            // Reset before destroying, so objects condemned by scripts during the pass can post a
            // new call.
            condemnedCallPosted_ = false;
            destroyCondemned();
        },
        Qt::QueuedConnection);
}

void MsGuiApplication::destroyCondemned()
{
    bool scriptRuns = ZlTclGlobs::interp && Tcl_InterpActive(ZlTclGlobs::interp);
    // The loop started by run is level 1; a modal box opened from it makes 2. Returning leaves the
    // list intact for a later attempt.
    if (scriptRuns || QThread::currentThread()->loopLevel() > 1) return;
    // Destroying one may run scripts (Tcl destructors) that condemn more, or destroy others.
    while (!condemned_.empty()) {
        // Taken off the list before the delete, because the delete may append to the vector. If
        // the object died earlier, the QPointer is null and the delete does nothing.
        QPointer<QObject> next = condemned_.front();
        condemned_.erase(condemned_.begin());
        delete next.data();
    }
}

void MsGuiApplication::destroyNow(QObject *object)
{
    // Removes every entry for the object, so condemning it twice leaves none behind.
    std::erase(condemned_, object);
    delete object;
}

void MsGuiApplication::showWhenSetUp()
{
    // Only the hidden state changes, so an earlier request for a maximized window survives a
    // popUp.
    if (showCommand_ == SHOW_HIDDEN) showCommand_ = SHOW_DEFAULT;
}

void MsGuiApplication::showSplash(int argc, const char *const *argv)
{
    if (argc >= 2) MsSplash::showFor(argv[1], MsMainWindow::current());
}

int MsGuiApplication::run()
{
    if (!initMainWindow()) return 1;
    if (mainWindow_) {
        // Contents are built before the window is shown. With SHOW_HIDDEN neither branch runs and
        // the loop starts with the window still hidden.
        mainWindow_->setUp();
        if (showCommand_ == SHOW_MAXIMIZED)
            mainWindow_->showMaximized();
        else if (showCommand_ == SHOW_DEFAULT)
            mainWindow_->show();
    }
    running_ = true;
    int status = QApplication::exec();
    running_ = false;
    return status;
}

void MsGuiApplication::mainWindowDestroyed(MsMainWindow *window)
{
    // Other main windows may go without ending the loop. Before the loop runs, only the pointer is
    // cleared.
    if (window != mainWindow_) return;
    mainWindow_ = nullptr;
    if (running_) QApplication::exit(0);
}

void MsGuiApplication::terminalGone(MsInOutTerm *terminal)
{
    if (terminal != terminal_) return;
    terminal_ = nullptr;
    if (running_) QApplication::exit(0);
}

}  // namespace pim
