#pragma once

// A pseudo-terminal: the program keeps the master side, which carries what its commands write
// and what the user types, and one descriptor of the slave side, so that the terminal outlives
// the commands that run in it. A command opens the slave by its path as its controlling
// terminal (a session of its own); the program's own reads of the slave get the lines typed
// while no command runs. Both descriptors are non-blocking and closed on exec.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace pim {

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Opens a new pair; false (errno) when the system has none to give.
    bool open();
    bool isOpen() const { return master_ >= 0; }

    int master() const { return master_; }
    int slave() const { return slave_; }
    // The path a command opens as its terminal.
    const std::string &slavePath() const { return slavePath_; }

    // Tells the terminal (and the foreground process group, by SIGWINCH) its size in cells.
    void setWindowSize(int rows, int columns) const;
    // What the user typed, as the keyboard sends it; the part the terminal's input queue cannot
    // take now is dropped. The number of bytes taken.
    std::size_t type(std::string_view keys) const;
    // Reads what the commands wrote (and the echo of what was typed): at most size bytes, 0 when
    // nothing is waiting or the terminal has no writers left.
    std::size_t readOutput(char *buffer, std::size_t size) const;
    // Reads a line typed while no command runs; 0 when none is complete.
    std::size_t readTypedLine(char *buffer, std::size_t size) const;

    // The session whose leader is pid, and the terminal's foreground group, get SIGHUP and
    // SIGCONT, as when a terminal is hung up.
    void hangUp(pid_t sessionLeader) const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace pim
