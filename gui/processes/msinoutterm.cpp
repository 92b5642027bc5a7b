/*
 * Runs a list of commands one at a time on a pseudo-terminal and shows their output in a window.
 * executeNext takes the next command and startCommand spawns it; when it ends, childEnded calls
 * executeNext again until the list is used up and ready prints the prompt. A Tcl file handler on
 * the master side moves output to the view, and one on the slave side reads the user's answers
 * while no list runs. Code that goes on after a hook first checks alive_, since the hook may have
 * deleted the object.
 */
#include "gui/processes/msinoutterm.h"

#include "gui/core/guitexts.h"
#include "gui/core/tclnotifier.h"
#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/qtstring.h"
#include "gui/processes/commandsequence.h"
#include "gui/processes/terminalview.h"

#include <tcl.h>

#include <cctype>
#include <cerrno>

namespace pim {

namespace {

constexpr int openRows = 25;
constexpr int openColumns = 80;
// What one turn of the loop takes from the terminal before it looks at other events.
constexpr std::size_t outputPerTurn = 64 * 1024;
// The most of one typed line read as one answer.
constexpr std::size_t answerLength = 80;

}  // namespace

MsInOutTerm::MsInOutTerm() : keptTitle_(GuiTexts::text(GuiTexts::TERMINAL_CAPTION))
{
    // The error is kept for startCommand, which takes it in place of a spawn, so each command
    // fails with this reason shown in the window.
    if (!terminal_.open()) terminalError_ = errno;
    view_ = new TerminalView(terminal_, openRows, openColumns);
    view_->setWindowTitle(toQString(keptTitle_));
    view_->setCloseHandler([this] { return closeRequested(); });
    view_->show();
    if (terminal_.isOpen()) Tcl_CreateFileHandler(terminal_.master(), TCL_READABLE, commandOutputReady, this);
    listenForAnswers(true);
    current_ = this;
}

MsInOutTerm::~MsInOutTerm()
{
    if (current_ == this) current_ = nullptr;
    // Both handlers hold a bare pointer to this object, so they must be gone before it is.
    listenForAnswers(false);
    if (terminal_.isOpen()) Tcl_DeleteFileHandler(terminal_.master());
    process_.reset();
    delete view_.data();
    if (MsGuiApplication *application = MsGuiApplication::current()) application->terminalGone(this);
}

void *MsInOutTerm::castTo(const std::type_info &type)
{
    return isClass<MsInOutTerm>(type) ? this : nullptr;
}

QWidget *MsInOutTerm::window() const
{
    return view_.data();
}

int MsInOutTerm::executeNext()
{
    if (running_) return 1;
    // Index 0 means a new list begins; between its commands the window is not raised again.
    if (index_ == 0) bringToFront();
    write("\n\n");
    // The list is split anew for each command, so a list set while one runs is continued at the
    // same index.
    CommandSequence list(commandList_);
    String next = list.next(index_);
    if (next.length() == 0) {
        index_ = 0;
        listenForAnswers(true);
        ready();
        return 1;
    }
    return startCommand(next, list);
}

int MsInOutTerm::startCommand(const String &command, const CommandSequence &list)
{
    write(String("-> ") + command + "\n\n");
    // From now on the command alone reads what is typed.
    running_ = 1;
    // Both would read the same slave side, and a line taken here would be lost to the command.
    listenForAnswers(false);
    pid_t pid = -1;
    int error = terminalError_;
    if (error == 0) {
        ChildProcess::StandardHandles handles;
        handles.terminal = terminal_.slavePath().c_str();
        error = ChildProcess::spawn(command, handles, pid);
    }
    if (error == 0) {
        // No output pipe is passed: what the command writes comes through the master side, which
        // is why outputArrived does nothing.
        process_ = std::make_unique<ChildProcess>(this, pid, -1, ChildProcess::BLOCK_MODE);
        started();
        return 1;
    }
    write(ChildProcess::startErrorText(command, error) + "\n");
    reportNotExecuted();
    // Taken before the index is reset. If the second of three commands fails, the index is 2 and
    // only the prompt is printed; if the third fails, ready is called.
    bool last = index_ >= list.count();
    index_ = 0;
    running_ = 0;
    listenForAnswers(true);
    std::weak_ptr<int> alive = alive_;
    stopped();
    if (alive.expired()) return -1;
    if (last)
        ready();
    else
        printPrompt();
    return -1;
}

void MsInOutTerm::childEnded(int exitStatus)
{
    showCommandOutput();
    exitStatus_ = exitStatus;
    running_ = 0;
    process_.reset();
    // What the command made of the title goes with it.
    if (view_) view_->setWindowTitle(toQString(keptTitle_));
    // Copied to a local because finished may delete the object. After a hang-up the index is 0, so
    // the next run begins with the first command.
    bool hungUp = hungUp_;
    hungUp_ = false;
    if (hungUp) {
        index_ = 0;
        listenForAnswers(true);
    }
    std::weak_ptr<int> alive = alive_;
    finished();
    if (!alive.expired() && !hungUp) executeNext();
}

void MsInOutTerm::ready()
{
    printPrompt();
}

void MsInOutTerm::printPrompt()
{
    write(GuiTexts::text(reusable_ ? GuiTexts::PROMPT_PREVENT_REUSE : GuiTexts::PROMPT_ALLOW_REUSE));
}

void MsInOutTerm::reportNotExecuted()
{
    String rest = CommandSequence(commandList_).notExecuted(index_);
    if (rest.length() > 0) write(rest);
}

void MsInOutTerm::setReusable(bool reusable)
{
    if (reusable == reusable_) return;
    reusable_ = reusable;
    reusableChanged();
}

String MsInOutTerm::title() const
{
    return running_ && view_ ? fromQString(view_->windowTitle()) : keptTitle_;
}

void MsInOutTerm::setTitle(const String &title)
{
    keptTitle_ = title;
    if (view_) view_->setWindowTitle(toQString(title));
}

void MsInOutTerm::write(const String &text)
{
    showCommandOutput();
    if (!view_) return;
    view_->screen().writeText(text.view());
    view_->screenChanged();
}

void MsInOutTerm::showCommandOutput()
{
    if (!terminal_.isOpen() || !view_) return;
    char block[4096];
    std::size_t taken = 0;
    bool changed = false;
    // Sixteen full blocks make up one turn; Tcl calls the handler again while more is waiting, so
    // a command that writes without end cannot hold up the window.
    while (taken < outputPerTurn) {
        std::size_t count = terminal_.readOutput(block, sizeof block);
        if (count == 0) break;
        view_->screen().write(std::string_view(block, count));
        taken += count;
        changed = true;
    }
    if (changed) view_->screenChanged();
}

void MsInOutTerm::commandOutputReady(void *terminal, int)
{
    static_cast<MsInOutTerm *>(terminal)->showCommandOutput();
}

void MsInOutTerm::listenForAnswers(bool listen)
{
    if (listen == listening_ || !terminal_.isOpen()) return;
    listening_ = listen;
    if (listen)
        Tcl_CreateFileHandler(terminal_.slave(), TCL_READABLE, answerReady, this);
    else
        Tcl_DeleteFileHandler(terminal_.slave());
}

void MsInOutTerm::answerReady(void *terminal, int)
{
    static_cast<MsInOutTerm *>(terminal)->answerTyped();
}

void MsInOutTerm::answerTyped()
{
    char line[answerLength];
    if (terminal_.readTypedLine(line, sizeof line) == 0) return;
    // Only the first character counts, in either case; any other one just brings the prompt again.
    // The cast is needed because tolower is undefined for negative char values.
    switch (std::tolower(static_cast<unsigned char>(line[0]))) {
        case 'a': answer(ALLOW_REUSE_ANSWER); return;
        case 'e': answer(EXIT_ANSWER); return;
        case 'p': answer(PREVENT_REUSE_ANSWER); return;
        default: answer(OTHER_ANSWER); return;
    }
}

void MsInOutTerm::answer(int answer)
{
    if (answer == EXIT_ANSWER) {
        exitPressed();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    if (answer == PREVENT_REUSE_ANSWER || answer == ALLOW_REUSE_ANSWER) setReusable(answer == ALLOW_REUSE_ANSWER);
    if (!alive.expired()) printPrompt();
}

// Outside the close event, since the script may delete the terminal; the window stays.
bool MsInOutTerm::closeRequested()
{
    if (!running_) {
        std::weak_ptr<int> alive = alive_;
        // The terminal may be gone by the time this runs, so the lambda looks at alive before it
        // touches this.
        TclNotifier::runAsTclEvent([this, alive] {
            if (!alive.expired()) answer(EXIT_ANSWER);
        });
        return false;
    }
    // The rest of the list is abandoned; the command hears of it as from a terminal hung up.
    hungUp_ = true;
    // childEnded still has to come for this command; hungUp_ then keeps it from starting the next
    // one.
    if (process_) terminal_.hangUp(process_->pid());
    if (MsGuiApplication *application = MsGuiApplication::current()) application->terminalGone(this);
    return true;
}

void MsInOutTerm::bringToFront()
{
    if (!view_) return;
    if (view_->isMinimized()) view_->showNormal();
    view_->show();
    view_->raise();
    view_->activateWindow();
}

}  // namespace pim
