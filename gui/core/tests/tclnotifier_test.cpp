/*
 * Exercises Tcl's event loop on the poll() backend through real Tcl calls: file handlers, timers,
 * idle callbacks, sockets and a wake-up from another thread. The suite shares one interpreter,
 * created after the notifier is installed and Tcl initialised. Scripts go through eval, whose
 * watchdog writes the variables got and done, so a script that waits must wait on one of those
 * two.
 */
#include "gui/core/tclnotifier.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace pim {
namespace {

// Global because setWoken, as a Tcl event procedure, is handed no client data through which to
// reach it.
Tcl_Interp *interp = nullptr;

// Tcl waiting through poll(), as before the toolkit is loaded.
class PollNotifierTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The static runs this once per process, even if the suite is set up again; install has to
        // come before Tcl_FindExecutable.
        static bool initialised = [] {
            TclNotifier::install();
            Tcl_FindExecutable(nullptr);
            return true;
        }();
        (void)initialised;
        interp = Tcl_CreateInterp();
    }
    static void TearDownTestSuite() { Tcl_DeleteInterp(interp); }

    // The script's result; a watchdog ends a wait that nothing else would.
    static std::string eval(const char *script)
    {
        // After 10 seconds both variables become "timeout", so a lost event shows as a failed
        // comparison and not as a hung test.
        Tcl_Eval(interp, "set watchdog [after 10000 {set got timeout; set done timeout}]");
        int code = Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL);
        // Copied before the next Tcl_Eval, which overwrites the interpreter's result.
        std::string result = Tcl_GetStringResult(interp);
        Tcl_Eval(interp, "after cancel $watchdog");
        return code == TCL_OK ? result : "error: " + result;
    }

    static void serviceAllPending()
    {
        // TCL_DONT_WAIT makes the call return 0 once nothing is ready, which ends the loop.
        while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {}
    }
};

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0); }
    ~Pipe()
    {
        close(fds[0]);
        close(fds[1]);
    }
    void send(const std::string &bytes) { ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
};

// Takes at most bytesPerCall bytes per call, so what it leaves in the pipe decides whether the
// descriptor stays readable. bytesPerCall must not exceed the 64-byte buffer.
struct Reader {
    int fd;
    size_t bytesPerCall;
    int calls = 0;

    static void readable(ClientData data, int mask)
    {
        auto *reader = static_cast<Reader *>(data);
        EXPECT_EQ(mask, TCL_READABLE);
        char buffer[64];
        ASSERT_GT(read(reader->fd, buffer, reader->bytesPerCall), 0);
        ++reader->calls;
    }
};

TEST_F(PollNotifierTest, FileHandlerFiresWhileTheDescriptorStaysReady)
{
    struct Case {
        const char *written;
        size_t bytesPerCall;
        int calls;
    };
    // With "abc" and one byte per call, the calls read a, b and c, and the empty pipe then stops
    // them at 3; with 64 the first call takes everything.
    const Case cases[] = {
        {"a", 64, 1},
        {"abc", 64, 1},  // one readiness, one call
        {"abc", 1, 3},  // level-triggered: still readable after each call
    };
    for (const Case &test : cases) {
        Pipe pipe;
        Reader reader{pipe.fds[0], test.bytesPerCall};
        Tcl_CreateFileHandler(pipe.fds[0], TCL_READABLE, Reader::readable, &reader);
        serviceAllPending();
        EXPECT_EQ(reader.calls, 0);
        pipe.send(test.written);
        serviceAllPending();
        EXPECT_EQ(reader.calls, test.calls) << test.written << " by " << test.bytesPerCall;
        // Must go before the reader and the pipe leave scope, since the handler points at the
        // reader.
        Tcl_DeleteFileHandler(pipe.fds[0]);
    }
}

TEST_F(PollNotifierTest, DeletedHandlerIsNotCalled)
{
    Pipe pipe;
    Reader reader{pipe.fds[0], 64};
    Tcl_CreateFileHandler(pipe.fds[0], TCL_READABLE, Reader::readable, &reader);
    pipe.send("x");
    // A zero time polls without blocking. Tcl_WaitForEvent queues the file event but does not run
    // the handler, so the deletion below falls between queueing and servicing; the second write
    // then checks that the descriptor is no longer watched.
    Tcl_Time now = {0, 0};
    Tcl_WaitForEvent(&now);  // the event is queued
    Tcl_DeleteFileHandler(pipe.fds[0]);
    serviceAllPending();
    pipe.send("y");
    serviceAllPending();
    EXPECT_EQ(reader.calls, 0);
}

TEST_F(PollNotifierTest, TclEventsWorkWithoutTheToolkit)
{
    struct Case {
        const char *name;
        const char *script;
        const char *result;
    };
    // The timer case compares microseconds, so 60 ms is 60000. In the order case the later timer
    // is registered first, so registration order would give "late early". The socket case asks for
    // port 0, lets the system choose a free one and reads it back from -sockname.
    const Case cases[] = {
        {"vwait waits for the timer",
         "set start [clock microseconds]; after 60 {set done 1}; vwait done;"
         "expr {[clock microseconds] - $start >= 60000}",
         "1"},
        {"timers fire in time order",
         "set order {}; after 80 {lappend order late}; after 30 {lappend order early};"
         "after 120 {set done 1}; vwait done; set order",
         "early late"},
        {"update does not block",
         "unset -nocomplain x; set id [after 100000 {set x 1}]; update; after cancel $id; info exists x", "0"},
        {"update runs idle callbacks", "set y 0; after idle {set y 1}; update; set y", "1"},
        {"fileevent on a pipe",
         "lassign [chan pipe] r w; fileevent $r readable {set got [gets $r]};"
         "puts $w hello; flush $w; vwait got; close $r; close $w; set got",
         "hello"},
        {"fileevent on a command pipeline",
         "set f [open {|echo piped}]; fileevent $f readable {set got [gets $f]}; vwait got; close $f; set got",
         "piped"},
        {"sockets",
         "set s [socket -server {apply {{c a p} {puts $c served; close $c}}} -myaddr 127.0.0.1 0];"
         "set c [socket 127.0.0.1 [lindex [fconfigure $s -sockname] 2]];"
         "fileevent $c readable {set got [gets $c]}; vwait got; close $c; close $s; set got",
         "served"},
    };
    for (const Case &test : cases) EXPECT_EQ(eval(test.script), test.result) << test.name;
}

int setWoken(Tcl_Event *, int flags)
{
    // Returning 0 leaves the event in the queue for a later pass; returning 1 lets Tcl remove and
    // free it.
    if (!(flags & TCL_FILE_EVENTS)) return 0;
    Tcl_SetVar(interp, "got", "woken", TCL_GLOBAL_ONLY);
    return 1;
}

TEST_F(PollNotifierTest, EventFromAnotherThreadEndsABlockingWait)
{
    Tcl_ThreadId tclThread = Tcl_GetCurrentThread();
    std::thread other([tclThread] {
        // Gives the main thread time to block in vwait, so that the alert has to end a wait
        // already under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Tcl frees a serviced event itself, so it has to come from ckalloc.
        auto *event = static_cast<Tcl_Event *>(static_cast<void *>(ckalloc(sizeof(Tcl_Event))));
        event->proc = setWoken;
        Tcl_ThreadQueueEvent(tclThread, event, TCL_QUEUE_TAIL);
        // Queueing alone does not wake a thread blocked in its notifier.
        Tcl_ThreadAlert(tclThread);
    });
    // Long before the watchdog: else its timer ended the wait and Tcl only then found the event.
    EXPECT_EQ(
        eval("set start [clock milliseconds]; vwait got; list $got [expr {[clock milliseconds] - $start < 5000}]"),
        "woken 1");
    other.join();
}

}  // namespace
}  // namespace pim
