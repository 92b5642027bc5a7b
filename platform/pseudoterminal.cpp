/*
 * Opens a master and slave pair, passes bytes through both ends without blocking, and signals the
 * processes attached to it. open() has to succeed before the other calls have a terminal to work
 * on; the destructor closes both ends.
 */
#include "platform/pseudoterminal.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace pim {

namespace {

std::size_t readSome(int fd, char *buffer, std::size_t size)
{
    // A read interrupted by a signal is tried again; otherwise the caller gets one read's worth,
    // which may be less than size.
    for (;;) {
        ssize_t count = ::read(fd, buffer, size);
        if (count > 0) return std::size_t(count);
        if (count < 0 && errno == EINTR) continue;
        return 0;  // nothing waiting (EAGAIN), or no writer left (EIO)
    }
}

}  // namespace

PseudoTerminal::~PseudoTerminal()
{
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

bool PseudoTerminal::open()
{
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) return false;
    char path[128];
    int slave = -1;
    if (grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, path, sizeof path) == 0)
        slave = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slave < 0 || fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0) {
        // Closing may change errno, so the cause of the failure is kept for the caller.
        int error = errno;
        if (slave >= 0) ::close(slave);
        ::close(master);
        errno = error;
        return false;
    }
    // The members change only once the whole pair is ready.
    master_ = master;
    slave_ = slave;
    slavePath_ = path;
    return true;
}

void PseudoTerminal::setWindowSize(int rows, int columns) const
{
    winsize size{};
    // Zero and negative sizes become one cell.
    size.ws_row = static_cast<unsigned short>(rows > 0 ? rows : 1);
    size.ws_col = static_cast<unsigned short>(columns > 0 ? columns : 1);
    ioctl(master_, TIOCSWINSZ, &size);
}

std::size_t PseudoTerminal::type(std::string_view keys) const
{
    std::size_t taken = 0;
    while (taken < keys.size()) {
        ssize_t count = ::write(master_, keys.data() + taken, keys.size() - taken);
        if (count < 0 && errno == EINTR) continue;
        // A full input queue ends the loop, and the count tells how much went in before.
        if (count <= 0) break;
        taken += std::size_t(count);
    }
    return taken;
}

std::size_t PseudoTerminal::readOutput(char *buffer, std::size_t size) const
{
    return readSome(master_, buffer, size);
}

std::size_t PseudoTerminal::readTypedLine(char *buffer, std::size_t size) const
{
    return readSome(slave_, buffer, size);
}

void PseudoTerminal::hangUp(pid_t sessionLeader) const
{
    pid_t foreground = tcgetpgrp(master_);
    for (pid_t group : {sessionLeader, foreground}) {
        // Group 0 would mean the caller's own group and -1 every process it may signal; tcgetpgrp
        // also returns -1 on failure.
        if (group <= 1) continue;
        kill(-group, SIGHUP);
        // A stopped process acts on the hang-up only once it continues.
        kill(-group, SIGCONT);
    }
}

}  // namespace pim
