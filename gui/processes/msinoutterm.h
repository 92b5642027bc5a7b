#pragma once

// The console terminal: a top-level window over a pseudo-terminal that runs a list of command
// lines (";" between them) one after the other. Each command has the terminal as its standard
// handles and controlling terminal, so it talks to the user directly. While no command runs,
// the terminal reads the lines typed itself: after the list it asks whether to exit, or to
// allow or prevent its reuse for the next list. Closing the window while no command runs is
// exitPressed (the window stays, the script decides); while one runs, the command is hung up
// and the window goes. The terminal made last is the process's current one, the main window of
// a program that has no other.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "gui/processes/childprocess.h"
#include "platform/pseudoterminal.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace pim {

class CommandSequence;
class TerminalView;

class MsInOutTerm : public virtual RTTI, public ChildProcess::Receiver {
public:
    // What a line typed at the prompt asks for, by its first character.
    enum Answer { OTHER_ANSWER = 1, EXIT_ANSWER = 2, PREVENT_REUSE_ANSWER = 3, ALLOW_REUSE_ANSWER = 4 };

    MsInOutTerm();
    ~MsInOutTerm() override;
    MsInOutTerm(const MsInOutTerm &) = delete;
    MsInOutTerm &operator=(const MsInOutTerm &) = delete;

    static MsInOutTerm *current() { return current_; }

    void *castTo(const std::type_info &type) override;

    // Starts the next command of the list: 1 when one runs (or the list is done and the prompt
    // shown), -1 when it could not be started (the rest of the list is then abandoned).
    int executeNext();
    bool isReusable() const { return reusable_; }
    void setReusable(bool reusable);
    // The window title: the one set while no command runs, else the one the command set.
    String title() const;
    void setTitle(const String &title);
    void printPrompt();
    // The commands after the one that failed, written to the terminal.
    void reportNotExecuted();

    const String &commandList() const { return commandList_; }
    void setCommandList(const String &list) { commandList_ = list; }
    const String &iconTitle() const { return iconTitle_; }
    void setIconTitle(const String &title) { iconTitle_ = title; }
    int exitStatus() const { return exitStatus_; }
    int isRunning() const { return running_; }
    // Null once the application took the windows away.
    QWidget *window() const;

    // Hooks; ready prints the prompt. Each may delete the object.
    virtual void started() {}
    virtual void finished() {}
    virtual void stopped() {}
    virtual void ready();
    virtual void exitPressed() {}
    virtual void reusableChanged() {}

private:
    void outputArrived(const std::string &) override {}
    void childEnded(int exitStatus) override;
    int startCommand(const String &command, const CommandSequence &list);
    // The program's own text, after what the commands wrote so far.
    void write(const String &text);
    void showCommandOutput();
    void listenForAnswers(bool listen);
    void answerTyped();
    void answer(int answer);
    bool closeRequested();
    void bringToFront();
    static void commandOutputReady(void *terminal, int mask);
    static void answerReady(void *terminal, int mask);

    static inline MsInOutTerm *current_ = nullptr;

    PseudoTerminal terminal_;
    int terminalError_ = 0;
    QPointer<TerminalView> view_;
    String commandList_;
    bool reusable_ = true;
    int index_ = 0;
    bool listening_ = false;
    String keptTitle_;
    String iconTitle_;
    int running_ = 0;
    bool hungUp_ = false;
    int exitStatus_ = 0;
    std::unique_ptr<ChildProcess> process_;
    // Expires with the object: a hook that deleted it is noticed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pim
