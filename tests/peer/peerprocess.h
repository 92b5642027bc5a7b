#pragma once

// The test peer (orbpeer.py) as a child process, for C++ programs: started with its
// arguments, it names its loopback ports on its first line; it stops when its standard input
// closes, which the destructor does before waiting for it.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace pim::testing {

class PeerProcess {
public:
    // Runs "python3 PEER ARGUMENTS..."; the ports stay 0 when the peer did not start or named
    // none.
    PeerProcess(const char *peer, const std::vector<std::string> &arguments)
    {
        int toPeer[2], fromPeer[2];
        if (pipe(toPeer) != 0) return;
        if (pipe(fromPeer) != 0) {
            close(toPeer[0]);
            close(toPeer[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toPeer[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromPeer[1], 1);
        posix_spawn_file_actions_addclose(&actions, toPeer[1]);
        posix_spawn_file_actions_addclose(&actions, fromPeer[0]);
        std::vector<char *> argv{const_cast<char *>("python3"), const_cast<char *>(peer)};
        for (const std::string &argument : arguments) argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toPeer[0]);
        close(fromPeer[1]);
        stdin_ = toPeer[1];
        FILE *out = fdopen(fromPeer[0], "r");
        char line[128] = {};
        if (pid_ > 0 && fgets(line, sizeof line, out))
            std::sscanf(line, "ports %d %d %d", &brokerPort, &udpPort, &tcpPort);
        firstLine = line;
        fclose(out);
    }
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;
    ~PeerProcess()
    {
        if (stdin_ >= 0) close(stdin_);
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
    }

    bool started() const { return brokerPort != 0 && udpPort != 0 && tcpPort != 0; }

    int brokerPort = 0;
    int udpPort = 0;
    int tcpPort = 0;
    std::string firstLine;  // what the peer printed first, for reports

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
};

}  // namespace pim::testing
