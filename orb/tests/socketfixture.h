#pragma once

// What the socket and event-loop tests share: a loopback connection and a handler that
// records what it is told.

#include "orb/transport/event_handler.h"
#include "orb/transport/inet_addr.h"
#include "orb/transport/sock_stream.h"
#include "orb/transport/timevalue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

// timeval lies outside the namespace of its comparison, where the test macros cannot see it.
#define EXPECT_TIME_EQ(a, b) EXPECT_TRUE((a) == (b))

namespace pim::testing {

// A TCP listener on loopback and one accepted connection to it.
class LoopbackPair {
public:
    LoopbackPair()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size);
        const INET_Addr remote(ntohs(address.sin_port), "127.0.0.1");
        EXPECT_EQ(client.connect(remote), 0);
        peer = ::accept(listener_, nullptr, nullptr);
    }
    ~LoopbackPair()
    {
        closePeer();
        ::close(listener_);
    }
    void closePeer()
    {
        if (peer != -1) ::close(peer);
        peer = -1;
    }

    SOCK_Stream client;
    int peer = -1;

private:
    int listener_ = -1;
};

// Records which timers fired, in order, and answers what it is told.
class RecordingHandler : public Event_Handler {
public:
    explicit RecordingHandler(std::vector<std::string> *log, int answer = 0) : log_(log), answer_(answer) {}
    int onTimeout(const timeval &, const void *argument) override
    {
        log_->push_back(static_cast<const char *>(argument));
        return answer_;
    }
    int onInput(int handle) override
    {
        char c;
        ::recv(handle, &c, 1, 0);
        log_->push_back(std::string("input ") + c);
        return 0;
    }
    int onClose(int handle, int mask) override
    {
        log_->push_back("close " + std::to_string(mask));
        return 0;
    }

private:
    std::vector<std::string> *log_;
    int answer_;
};

}  // namespace pim::testing
