#pragma once

// The hidden process runner: runs one command line as a child whose standard input is a pipe
// that the scripting layer offers as a channel, and whose standard output and error are a pipe
// read on a worker thread. The output reaches the GUI thread in complete lines (LINE mode; a
// last line without line feed comes before the end) or in the blocks as read (BLOCK mode). One
// child at a time; the object can run the next command once the child has ended. Deleting the
// object while its child runs leaves the child running and is never noticed by it.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "gui/processes/childprocess.h"

#include <memory>

namespace pim {

class MsQAServer : public virtual RTTI, public ChildProcess::Receiver {
public:
    enum Mode { LINE = 0, BLOCK = 1 };

    MsQAServer();
    ~MsQAServer() override;

    void *castTo(const std::type_info &type) override;

    // 1 when the child started or one already runs; -1 when the pipes or the child could not
    // be made (the data then holds the error text for a start failure).
    int execute();

    const String &commandLine() const { return commandLine_; }
    void setCommandLine(const String &commandLine) { commandLine_ = commandLine; }
    int mode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    const String &data() const { return data_; }
    int isRunning() const { return running_; }
    int processId() const { return processId_; }
    int exitStatus() const { return exitStatus_; }
    const String &channelName() const { return channelName_; }

    // Hooks; each is the last thing its caller does, so it may delete the object.
    virtual void started() {}
    virtual void stopped() {}
    virtual void finished() {}
    virtual void dataArrived() {}
    // The scripting layer's channel on the child's standard input (the pipe's write end, which
    // the channel takes over), and its closing once the child ended.
    virtual String openChannel(int inputWriteEnd) = 0;
    virtual void closeChannel(const String &channelName) = 0;

private:
    void outputArrived(const std::string &piece) override;
    void childEnded(int exitStatus) override;

    String commandLine_;
    String data_;
    String channelName_;
    int running_ = 0;
    int processId_ = -1;
    int exitStatus_ = 0;
    int mode_ = LINE;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace pim
