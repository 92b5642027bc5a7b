#pragma once

// The server's side of one remote-file data connection, played by the test peer alone
// (tests/peer/orbpeer.py --data): it listens on a loopback port, serves one connection and,
// once the client is done, tells what it received. The file request is granted by the test's
// request queue with `grant()`.

#include "orb/services/addrdescriptor.h"
#include "orb/tests/brokerfixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace pim::testing {

class DataPeer {
public:
    explicit DataPeer(std::vector<std::string> words)
    {
        int input[2], output[2];
        EXPECT_EQ(::pipe(input), 0);
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        for (int end : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, end);
        words.insert(words.begin(), {PIM_PYTHON, PIM_PEER, "--data"});
        std::vector<char *> argv;
        for (std::string &word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, PIM_PYTHON, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        stdin_ = input[1];
        stdout_ = ::fdopen(output[0], "r");
        const std::string first = line();
        port_ = first.rfind("port ", 0) == 0 ? std::stoi(first.substr(5)) : 0;
    }
    ~DataPeer()
    {
        ::close(stdin_);
        std::fclose(stdout_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    // The file request's reply: accepted, with the peer's address.
    ScriptedQueue::Results grant() const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return [address](MemRecStream &record) { record << std::int32_t(0) << AddrDescriptor(address); };
    }
    // What the peer reports once the connection ended: "headers" and, for uploads, "data".
    std::map<std::string, std::string> report()
    {
        std::map<std::string, std::string> fields;
        for (std::string text = line(); !text.empty(); text = line()) {
            const std::size_t blank = text.find(' ');
            fields[text.substr(0, blank)] = blank == std::string::npos ? "" : text.substr(blank + 1);
        }
        return fields;
    }

private:
    std::string line()
    {
        char buffer[8192];
        if (!std::fgets(buffer, sizeof buffer, stdout_)) return "";
        std::string text(buffer);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    std::FILE *stdout_ = nullptr;
    int port_ = 0;
};

}  // namespace pim::testing
