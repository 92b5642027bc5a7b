#pragma once

// A child process of the runners and terminals. Its command line is split into words and the
// program started directly (posix_spawnp), never through a shell. Its output is read on a reader
// thread and its exit collected on a waiter thread; both hand what they found to the GUI thread
// by queued calls, one piece at a time: the reader reads on only once the GUI thread has taken
// the previous piece. The end comes when the child has exited and its output has ended, or a
// second after the exit when a grandchild still holds the output pipe. Deleting the object
// detaches the threads: they never call the receiver again, drain the output so that the child
// runs on, and end by themselves.

#include "foundation/text/string.h"

#include <sys/types.h>

#include <memory>
#include <string>

namespace pim {

class ChildProcess {
public:
    // How the output is handed over: LINE_MODE in whole lines, BLOCK_MODE in each block as it
    // is read, GATHER_MODE in a block together with the blocks already waiting behind it (up
    // to 64 KiB), so that output written faster than it can be shown costs one hand-over, and
    // one repaint of its window, per turn of the GUI thread instead of one per block.
    enum Mode { LINE_MODE, BLOCK_MODE, GATHER_MODE };

    // Called on the GUI thread only, never after the object is deleted.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void outputArrived(const std::string &piece) = 0;
        virtual void childEnded(int exitStatus) = 0;
    };

    // The child's standard handles (-1 keeps the program's own), or a terminal device that
    // becomes all three and the controlling terminal of a session of the child's own (the
    // child's TERM is then "dumb"). A child in a group of its own leads a new process group,
    // which its starter can hang up as a whole.
    struct StandardHandles {
        int input = -1;
        int output = -1;
        int error = -1;
        const char *terminal = nullptr;
        bool ownGroup = false;
    };

    // Starts the command; 0 with the pid, or the errno of the failure. Signal dispositions and
    // the signal mask are the defaults in the child.
    static int spawn(const String &commandLine, const StandardHandles &handles, pid_t &pid);
    // "Error executing '<command>': <system text>".
    static String startErrorText(const String &commandLine, int error);
    // The exit code, or 128 and the signal number for a child that a signal ended.
    static int exitCode(int waitStatus);

    // Watches a started child: `output` (taken over; -1 for none) is read in the mode.
    ChildProcess(Receiver *receiver, pid_t pid, int output, Mode mode);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return pid_; }

    struct Shared;

private:
    pid_t pid_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace pim
