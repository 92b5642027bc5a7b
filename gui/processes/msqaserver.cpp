/*
 * Runs one command line as a child with pipes for input and output. execute starts the child and
 * gives the input's write end to openChannel and the output's read end to ChildProcess. From then
 * on outputArrived and childEnded carry each piece of output and the exit status to the hooks.
 */
#include "gui/processes/msqaserver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pim {

MsQAServer::MsQAServer() = default;

MsQAServer::~MsQAServer() = default;

void *MsQAServer::castTo(const std::type_info &type)
{
    return isClass<MsQAServer>(type) ? this : nullptr;
}

int MsQAServer::execute()
{
    if (running_) return 1;
    // Both pipes are closed on exec: the child gets its ends as standard handles only, and no
    // other child inherits them.
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0) return -1;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return -1;
    }
    process_.reset();  // what an earlier run left is dropped
    data_ = String();
    ChildProcess::StandardHandles handles;
    handles.input = input[0];
    handles.output = handles.error = output[1];
    pid_t pid = -1;
    int error = ChildProcess::spawn(commandLine_, handles, pid);
    close(input[0]);
    close(output[1]);
    if (error != 0) {
        close(input[1]);
        close(output[0]);
        data_ = ChildProcess::startErrorText(commandLine_, error);
        stopped();
        return -1;
    }
    processId_ = int(pid);
    running_ = 1;
    channelName_ = openChannel(input[1]);
    process_ = std::make_unique<ChildProcess>(this, pid, output[0],
                                              mode_ == BLOCK ? ChildProcess::BLOCK_MODE : ChildProcess::LINE_MODE);
    started();
    return 1;
}

void MsQAServer::outputArrived(const std::string &piece)
{
    // Each piece replaces the one before, so dataArrived has to take it up during the call.
    data_ = String(std::string_view(piece));
    dataArrived();
}

void MsQAServer::childEnded(int exitStatus)
{
    exitStatus_ = exitStatus;
    closeChannel(channelName_);
    processId_ = -1;
    // Cleared before finished, so that execute called from the hook does not return early as if a
    // child still ran.
    running_ = 0;
    finished();
}

}  // namespace pim
