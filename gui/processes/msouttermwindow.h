#pragma once

// The output terminal: a read-only multi-line text that runs a list of command lines (";"
// between them) one after the other as hidden children and shows their standard output and
// error as they arrive; shown output calls textModified. While suspended, arriving output is
// kept aside and shown on resuming. Each command leads a process group of its own, hung up when
// the window goes while it runs.

#include "gui/controls/msmultilinetext.h"
#include "gui/processes/childprocess.h"

#include <memory>

namespace pim {

class CommandSequence;

class MsOutTermWindow : public MsMultiLineText, public ChildProcess::Receiver {
public:
    MsOutTermWindow(MsGuiParent *parent, const String &name);
    ~MsOutTermWindow() override;

    void *castTo(const std::type_info &type) override;

    // Starts the next command of the list: 1 when one runs (or the list is done), -1 when it
    // could not be started (the rest of the list is then abandoned).
    int executeNext();
    bool isSuspended() const { return suspended_; }
    void setSuspend(bool suspend);
    // The command that runs or ran last; empty before the first and after the list.
    String command() const;
    // The shown text, then the output kept aside: 1, or -1 when the file cannot be written.
    int writeFile(const PathName &path);
    void abort(int) {}

    bool clearScreen() const { return clearScreen_; }
    void setClearScreen(bool clear) { clearScreen_ = clear; }
    int isBusy() const { return busy_; }
    const String &commandList() const { return commandList_; }
    void setCommandList(const String &list) { commandList_ = list; }
    int processId() const { return processId_; }
    int exitStatus() const { return exitStatus_; }

    virtual void started() {}
    virtual void finished() {}
    virtual void stopped() {}
    virtual void ready() {}

protected:
    void setUpWindow() override;

private:
    void outputArrived(const std::string &piece) override;
    void childEnded(int exitStatus) override;
    void appendOutput(const String &text);
    void showOutput(const String &text);
    int startCommand(const String &command, const CommandSequence &list);

    bool suspended_ = false;
    bool clearScreen_ = true;
    int busy_ = 0;
    String commandList_;
    int processId_ = -1;
    int index_ = 0;
    String keptAside_;
    int exitStatus_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace pim
