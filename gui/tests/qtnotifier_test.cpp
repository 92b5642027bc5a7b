/*
 * Checks that handlers registered with Tcl before Qt's event loop takes over are still served
 * afterwards. A pipe reader and a timer are set up first, then takeOver is called, and from there
 * on just Qt's loop runs, inside the qWait calls. The order is the point of the test: registering
 * after takeOver would not exercise the handover.
 */
#include "gui/kernel/qtnotifier.h"

#include "gui/core/tclnotifier.h"
#include "gui/tests/testapplication.h"

#include <fcntl.h>
#include <unistd.h>

#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// Gives 1 for a byte read, 0 at the end of the pipe and -1 on failure, which includes an empty
// pipe, as the pipe does not block.
int readOne(int fd)
{
    char byte;
    return int(read(fd, &byte, 1));
}

// Tcl started waiting through poll(); once Qt's loop takes over it serves what was set up
// before, without a Tcl wait.
TEST(QtNotifier, TakesOverWhatWasRegisteredBefore)
{
    testApplication();
    TclNotifier::install();
    Tcl_FindExecutable(nullptr);
    Tcl_Interp *interp = Tcl_CreateInterp();
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    struct Reader {
        int fd;
        int calls = 0;
    } reader{fds[0]};
    Tcl_CreateFileHandler(
        fds[0], TCL_READABLE,
        [](ClientData data, int) {
            auto *pipeReader = static_cast<Reader *>(data);
            if (readOne(pipeReader->fd) == 1) ++pipeReader->calls;
        },
        &reader);
    ASSERT_EQ(Tcl_Eval(interp, "after 50 {set fired 1}"), TCL_OK);

    QtNotifier::takeOver();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tcl_GetVar(interp, "fired", TCL_GLOBAL_ONLY) != nullptr; }));
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.calls == 1; }));
    // Waits a little longer so that a second call for the same byte would show in the count.
    QTest::qWait(20);
    EXPECT_EQ(reader.calls, 1);

    Tcl_DeleteFileHandler(fds[0]);
    close(fds[0]);
    close(fds[1]);
    Tcl_DeleteInterp(interp);
}

}  // namespace
}  // namespace pim
