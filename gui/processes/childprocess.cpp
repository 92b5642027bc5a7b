/*
 * Starts a command and watches it with two detached threads: readOutput reads its output and
 * waitForExit collects its status. Both share one Shared block with the ChildProcess and with the
 * queued calls, so the block lives until the last of them is gone. Its mutex guards the flags,
 * while the receiver is used on the GUI thread only, after a look at detached. Each thread ends in
 * finishOne, and the second one to get there reports the end.
 */
#include "gui/processes/childprocess.h"

#include "foundation/text/parseargs.h"
#include "gui/core/guitexts.h"
#include "gui/core/tclnotifier.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

extern char **environ;

namespace pim {

namespace {

constexpr std::size_t blockSize = 4096;
// What GATHER_MODE hands over at most in one piece: what a pipe holds.
constexpr std::size_t gatheredSize = 16 * blockSize;
// How long the output may stay open after the child exited (a grandchild holding it).
constexpr auto outputGrace = std::chrono::seconds(1);

}  // namespace

struct ChildProcess::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    Receiver *receiver;  // touched on the GUI thread only
    bool detached = false;
    bool pieceWaiting = false;
    bool exited = false;
    bool outputDone = false;
    int exitStatus = 0;
    int wake[2] = {-1, -1};  // the reader's poll learns of the exit and the detach here

    explicit Shared(Receiver *receiver) : receiver(receiver)
    {
        // Non-blocking, so that emptying the pipe stops when nothing is left and a full pipe does
        // not hold up the writer. O_CLOEXEC keeps both ends out of started children.
        if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    }
    ~Shared()
    {
        for (int fd : wake)
            if (fd >= 0) close(fd);
    }

    void wakeReader()
    {
        // The byte only makes poll return. If the pipe is full the write fails, but the bytes
        // already there wake the reader as well.
        if (wake[1] >= 0) (void)!write(wake[1], "x", 1);
    }

    // Runs on the GUI thread, as a Tcl event so that a script waiting for it sees it.
    static void post(std::function<void()> call)
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [call] { TclNotifier::runAsTclEvent(call); }, Qt::QueuedConnection);
    }

    // Runs on the GUI thread unless the receiver went away.
    template <class Call> static void toGuiThread(const std::shared_ptr<Shared> &shared, Call call)
    {
        post([shared, call] {
            bool detached;
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                detached = shared->detached;
            }
            // Called without the mutex, because the receiver may delete the ChildProcess here and
            // its destructor locks the same mutex.
            if (!detached) call(shared->receiver);
        });
    }

    // Hands one piece over and waits until the GUI thread has taken it.
    static void deliver(const std::shared_ptr<Shared> &shared, std::string piece)
    {
        std::unique_lock<std::mutex> lock(shared->mutex);
        if (shared->detached) return;
        shared->pieceWaiting = true;
        // Posted with the mutex held: the queued call stops at its first lock until the wait below
        // releases it.
        post([shared, piece = std::move(piece)] {
            bool detached;
            {
                std::lock_guard<std::mutex> guard(shared->mutex);
                detached = shared->detached;
            }
            // The receiver may delete the ChildProcess in this call; the captured pointer keeps
            // the block alive for the lines after it.
            if (!detached) shared->receiver->outputArrived(piece);
            std::lock_guard<std::mutex> guard(shared->mutex);
            shared->pieceWaiting = false;
            shared->changed.notify_all();
        });
        // Detaching ends the wait too, so the reader need not wait for the queued call to run.
        shared->changed.wait(lock, [&] { return !shared->pieceWaiting || shared->detached; });
    }

    // The last of the two threads to finish reports the end.
    static void finishOne(const std::shared_ptr<Shared> &shared, bool output)
    {
        std::unique_lock<std::mutex> lock(shared->mutex);
        (output ? shared->outputDone : shared->exited) = true;
        shared->changed.notify_all();
        // The reader may be in a poll without a time limit; woken, it sees the exit and starts the
        // grace time.
        if (!output) shared->wakeReader();
        // Both flags change under the one mutex, so exactly one of the two calls finds both set.
        if (!shared->outputDone || !shared->exited || shared->detached) return;
        int status = shared->exitStatus;
        lock.unlock();
        toGuiThread(shared, [status](Receiver *receiver) { receiver->childEnded(status); });
    }
};

namespace {

// Appends the blocks that can be read from the output without waiting, until the piece holds
// gatheredSize bytes; false when the output ended or failed meanwhile.
bool gatherWaiting(int output, std::string &piece, char *block)
{
    // The size is tested before each read, so after short reads a piece can pass the limit by less
    // than a block: 65535 + 4096 = 69631 bytes at most.
    while (piece.size() < gatheredSize) {
        pollfd waiting = {output, POLLIN, 0};
        int ready = poll(&waiting, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        // 0 means nothing is waiting just now, with the output still open; a negative result is a
        // failure.
        if (ready <= 0) return ready == 0;
        ssize_t count = read(output, block, blockSize);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        piece.append(block, std::size_t(count));
    }
    return true;
}

void readOutput(std::shared_ptr<ChildProcess::Shared> shared, int output, ChildProcess::Mode mode)
{
    using Clock = std::chrono::steady_clock;
    // In LINE_MODE, the start of a line whose end has not been read yet.
    std::string rest;
    char block[blockSize];
    Clock::time_point deadline{};
    bool open = true;
    while (open) {
        bool exited, detached;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            exited = shared->exited;
            detached = shared->detached;
        }
        // The default time point stands for "not set". The deadline is set once, so output that
        // keeps coming does not extend it.
        if (exited && deadline == Clock::time_point{}) deadline = Clock::now() + outputGrace;
        // No time limit while the child runs, and none after a detach, when the output is drained
        // until it ends.
        int timeout = -1;
        if (exited && !detached) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // With the deadline 1000 ms after the exit was seen, a turn 400 ms later polls for up
            // to 600 ms. What is left is cut to whole milliseconds, so less than one ends the
            // loop.
            if (left <= 0) break;
            timeout = int(left);
        }
        pollfd wanted[2] = {{output, POLLIN, 0}, {shared->wake[0], POLLIN, 0}};
        int ready = poll(wanted, 2, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (wanted[1].revents) {
            char drained[64];
            // Bytes left in the pipe would make every later poll return at once.
            while (read(shared->wake[0], drained, sizeof drained) > 0) {}
        }
        // Woken or timed out without output: the next turn reads the flags again and checks the
        // deadline.
        if (!wanted[0].revents) continue;
        ssize_t count = read(output, block, sizeof block);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // A pipe ends with 0; the master side of a Linux terminal fails with EIO instead once the
        // other side is closed.
        if (count <= 0) break;
        if (detached) continue;  // drained, so that the child runs on
        if (mode != ChildProcess::LINE_MODE) {
            std::string piece(block, std::size_t(count));
            // When the output ended while gathering, the piece is still delivered below before the
            // loop stops.
            if (mode == ChildProcess::GATHER_MODE) open = gatherWaiting(output, piece, block);
            ChildProcess::Shared::deliver(shared, std::move(piece));
            continue;
        }
        rest.append(block, std::size_t(count));
        std::size_t start = 0;
        for (std::size_t end; (end = rest.find('\n', start)) != std::string::npos; start = end + 1)
            ChildProcess::Shared::deliver(shared, rest.substr(start, end + 1 - start));
        // From "ab\ncd", "ab\n" was delivered and start is 3, so "cd" stays for the next block.
        rest.erase(0, start);
    }
    close(output);
    // A last line without a newline goes out before finishOne, so the receiver has it before
    // childEnded.
    if (!rest.empty()) ChildProcess::Shared::deliver(shared, rest);
    ChildProcess::Shared::finishOne(shared, true);
}

// The program's environment, but the terminal of the commands shows plain text only.
std::vector<char *> dumbTerminalEnvironment()
{
    // Static, because the returned list holds a pointer to it. The other pointers are those of
    // environ, not copies.
    static char dumb[] = "TERM=dumb";
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "TERM=", 5) != 0) environment.push_back(*variable);
    environment.push_back(dumb);
    environment.push_back(nullptr);
    return environment;
}

void waitForExit(std::shared_ptr<ChildProcess::Shared> shared, pid_t pid)
{
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        // Stored before finishOne sets exited, so whichever thread reports the end finds the
        // status. A failed waitpid counts as 0.
        shared->exitStatus = waited == pid ? ChildProcess::exitCode(status) : 0;
    }
    ChildProcess::Shared::finishOne(shared, false);
}

}  // namespace

int ChildProcess::spawn(const String &commandLine, const StandardHandles &handles, pid_t &pid)
{
    std::vector<String> words = parseArgs(commandLine.text());
    if (words.empty()) return ENOENT;
    std::vector<char *> arguments;
    // These pointers lead into words, which must stay unchanged until posix_spawnp has returned.
    for (String &word : words) arguments.push_back(const_cast<char *>(word.text()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (handles.terminal) {
        // The child opens the device after it has started its new session, without O_NOCTTY, so on
        // Linux it becomes the controlling terminal. The opened handle 0 is then copied to 1 and
        // 2.
        posix_spawn_file_actions_addopen(&actions, 0, handles.terminal, O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&actions, 0, 1);
        posix_spawn_file_actions_adddup2(&actions, 0, 2);
    }
    const int own[3] = {handles.input, handles.output, handles.error};
    // Comes after the terminal's actions, so a handle given as well replaces the terminal for that
    // one target.
    for (int target = 0; target < 3; ++target)
        if (own[target] >= 0) posix_spawn_file_actions_adddup2(&actions, own[target], target);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // Ignored signals and the signal mask pass through exec, so without this reset the child would
    // inherit the program's own.
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (handles.terminal) flags |= POSIX_SPAWN_SETSID;
    // Left out with a terminal: a session leader already leads its own group, and setpgid fails
    // for it.
    if (handles.ownGroup && !handles.terminal) {
        flags |= POSIX_SPAWN_SETPGROUP;
        // 0 makes the child's pid the id of the new group.
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    posix_spawnattr_setflags(&attributes, flags);

    std::vector<char *> environment = handles.terminal ? dumbTerminalEnvironment() : std::vector<char *>();
    // Searches PATH for the first word and returns the error number itself instead of setting
    // errno.
    int error = posix_spawnp(&pid, arguments[0], &actions, &attributes, arguments.data(),
                             handles.terminal ? environment.data() : environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

String ChildProcess::startErrorText(const String &commandLine, int error)
{
    return GuiTexts::text(GuiTexts::START_ERROR, {commandLine, std::strerror(error)});
}

int ChildProcess::exitCode(int waitStatus)
{
    // An exit with 3 gives 3, a kill by signal 9 gives 128 + 9 = 137.
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 0;
}

ChildProcess::ChildProcess(Receiver *receiver, pid_t pid, int output, Mode mode)
    : pid_(pid), shared_(std::make_shared<Shared>(receiver))
{
    // Without output, outputDone is set before the waiter thread starts; it needs no lock, and the
    // exit alone then reports the end.
    if (output >= 0)
        std::thread(readOutput, shared_, output, mode).detach();
    else
        shared_->outputDone = true;
    std::thread(waitForExit, shared_, pid).detach();
}

ChildProcess::~ChildProcess()
{
    // To be deleted on the GUI thread, where the receiver is called: elsewhere a call that has
    // already passed its check of detached could still be running.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->detached = true;
    // Frees a reader waiting in deliver; the wake-up below gets it out of poll. Neither thread is
    // joined, so deleting does not wait for the child.
    shared_->changed.notify_all();
    shared_->wakeReader();
}

}  // namespace pim
