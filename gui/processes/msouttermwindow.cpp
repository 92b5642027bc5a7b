/*
 * Runs the commands of a list one after the other as children on pipes and appends their output to
 * a text control. executeNext takes the next command and startCommand spawns it; ChildProcess
 * brings the output to outputArrived and the end to childEnded, which calls executeNext again.
 * index_ ties this together: 0 means that no list is under way, otherwise it counts the commands
 * taken. Text passes through appendOutput, which shows it or, while suspended, holds it back.
 */
#include "gui/processes/msouttermwindow.h"

#include "foundation/files/pathname.h"
#include "graphics/attributes/fontspec.h"
#include "gui/kernel/guimetrics.h"
#include "gui/processes/commandsequence.h"

#include <QScrollBar>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace pim {

MsOutTermWindow::MsOutTermWindow(MsGuiParent *parent, const String &name) : MsMultiLineText(parent, name)
{
    setEditable(false);
    setFont(GuiMetrics::fixedFont());
}

// A command still running when the window goes is hung up with everything it started: no
// child outlives the window unasked.
MsOutTermWindow::~MsOutTermWindow()
{
    // A negative number addresses a process group, whose id is the child's own since ownGroup
    // makes it the leader. The check matters: -1 negated would name process 1.
    if (process_ && processId_ > 0) kill(-processId_, SIGHUP);
}

void *MsOutTermWindow::castTo(const std::type_info &type)
{
    return castToSelfOr<MsOutTermWindow, MsMultiLineText>(this, type);
}

void MsOutTermWindow::setUpWindow()
{
    MsMultiLineText::setUpWindow();
    setReadOnly(true);
}

void MsOutTermWindow::appendOutput(const String &text)
{
    if (suspended_)
        keptAside_ = keptAside_ + text;
    else
        showOutput(text);
}

// Scrolled down by as much as the text grew: the newest output stays in view, and a view the
// user scrolled back moves along by the new lines.
void MsOutTermWindow::showOutput(const String &text)
{
    QScrollBar *bar = verticalScrollBar();
    int value = bar->value();
    int maximum = bar->maximum();
    appendText(text);
    // With the bar at 90 of 100 and text that adds 10 to the maximum, it goes to 90 + 110 - 100 =
    // 100.
    bar->setValue(value + bar->maximum() - maximum);
}

int MsOutTermWindow::executeNext()
{
    if (busy_) return 1;
    if (index_ == 0) {
        if (clearScreen_)
            clearText();
        else
            appendOutput("\n\n");
        if (QWidget *top = MsMultiLineText::window(); top && top->isVisible()) {
            if (top->isMinimized()) top->showNormal();
            top->raise();
            top->activateWindow();
        }
    } else {
        // The command before this one is reported as finished here, not in childEnded, which has
        // already set its exit status.
        finished();
        appendOutput("\n\n");
    }
    CommandSequence list(commandList_);
    String next = list.next(index_);
    if (next.length() == 0) {
        index_ = 0;
        processId_ = -1;
        ready();
        return 1;
    }
    return startCommand(next, list);
}

int MsOutTermWindow::startCommand(const String &command, const CommandSequence &list)
{
    appendOutput(String("-> ") + command + "\n\n");
    // The command reads an empty input; its output and errors come through one pipe.
    int input[2], output[2];
    // Close-on-exec keeps the ends out of other children; a write end of output left open in one
    // would hide the end of this command's output.
    if (pipe2(input, O_CLOEXEC) != 0) return -1;
    if (pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return -1;
    }
    ::close(input[1]);
    ChildProcess::StandardHandles handles;
    handles.input = input[0];
    handles.output = handles.error = output[1];
    handles.ownGroup = true;
    pid_t pid = -1;
    int error = ChildProcess::spawn(command, handles, pid);
    ::close(input[0]);
    ::close(output[1]);
    if (error != 0) {
        ::close(output[0]);
        appendOutput(ChildProcess::startErrorText(command, error));
        String rest = list.notExecuted(index_);
        if (rest.length() > 0) appendOutput(String("\n") + rest);
        bool last = index_ >= list.count();
        index_ = 0;
        stopped();
        if (last) ready();
        return -1;
    }
    processId_ = int(pid);
    busy_ = 1;
    process_ = std::make_unique<ChildProcess>(this, pid, output[0], ChildProcess::GATHER_MODE);
    started();
    return 1;
}

void MsOutTermWindow::outputArrived(const std::string &piece)
{
    appendOutput(String(std::string_view(piece)));
    // Text held back is announced by setSuspend instead, when it is shown.
    if (!suspended_) textModified();
}

void MsOutTermWindow::childEnded(int exitStatus)
{
    exitStatus_ = exitStatus;
    processId_ = -1;
    busy_ = 0;
    process_.reset();
    executeNext();
}

void MsOutTermWindow::setSuspend(bool suspend)
{
    if (suspend == suspended_) return;
    suspended_ = suspend;
    if (suspended_) return;
    // Emptied before textModified runs, so a hook that suspends again starts with nothing kept.
    String kept = keptAside_;
    keptAside_ = String();
    showOutput(kept);
    if (kept.length() > 0) textModified();
}

String MsOutTermWindow::command() const
{
    return CommandSequence(commandList_).ranLast(index_);
}

int MsOutTermWindow::writeFile(const PathName &path)
{
    if (MsMultiLineText::writeFile(path) < 0) return -1;
    if (keptAside_.length() == 0) return 1;
    std::FILE *file = std::fopen(path.path(), "ab");
    if (!file) return -1;
    std::size_t length = std::size_t(keptAside_.length());
    bool written = std::fwrite(keptAside_.text(), 1, length, file) == length;
    // fclose stands first so that the file is closed even after a short write, and a failure to
    // flush counts too.
    return std::fclose(file) == 0 && written ? 1 : -1;
}

}  // namespace pim
