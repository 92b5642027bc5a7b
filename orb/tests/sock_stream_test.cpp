/*
 * Drives stream sockets over real loopback connections through their awkward endings: a refused
 * connect, a peer that closes early or is gone, a connect interrupted by a signal, and a socket
 * object opened twice. The interrupted connect needs a second thread, which first sends the signal
 * and only then makes room in the listener's queue.
 */
#include "orb/tests/socketfixture.h"
#include "orb/transport/sock_stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace pim {
namespace {

using namespace pim::testing;

TEST(SockStreamTest, ConnectFailureClosesTheSocket)
{
    // A port nobody listens on: bind one, learn its number, close it again.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(probe);

    SOCK_Stream stream;
    EXPECT_EQ(stream.connect(INET_Addr(ntohs(address.sin_port), "127.0.0.1")), -1);
    EXPECT_EQ(stream.getHandle(), -1);
}

TEST(SockStreamTest, ReceiveAllStopsWhenThePeerCloses)
{
    LoopbackPair pair;
    ASSERT_NE(pair.peer, -1);
    const std::string sent(40, 'x');
    // These 40 bytes stay readable after the close, so receiveAll asks for 100, gets 40, meets the
    // end of the stream and returns the short count.
    ASSERT_EQ(sendAll(pair.peer, sent.data(), 40, 0), 40);
    pair.closePeer();
    char buffer[100];
    EXPECT_EQ(pair.client.receiveAll(buffer, 100), 40);
    EXPECT_EQ(std::string(buffer, 40), sent);
    EXPECT_EQ(pair.client.receiveAll(buffer, 0), 0);
}

TEST(SockStreamTest, SendAllToAPeerThatHasGoneFailsWithoutASignal)
{
    // Writing to a reset connection raises SIGPIPE by default, which would end the test process;
    // the -1 can only be seen if sendAll prevents that.
    LoopbackPair pair;
    pair.closePeer();
    const std::vector<char> block(1 << 16, 'y');
    int result = 0;
    // The first sends may still be taken by the kernel; the reset arrives soon after.
    for (int i = 0; i < 100 && result != -1; ++i)
        result = pair.client.sendAll(block.data(), static_cast<unsigned>(block.size()));
    EXPECT_EQ(result, -1);
}

// An empty handler is needed because SIG_IGN would not interrupt a blocked connect.
void ignoreSignal(int) {}

TEST(SockStreamTest, AConnectCutByASignalWaitsForThePendingConnection)
{
    // A listener whose accept queue is full drops new connection attempts, so a connect blocks
    // until the queue has room again and the attempt is repeated.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size);
    const INET_Addr remote(ntohs(address.sin_port), "127.0.0.1");
    // Non-blocking, so that taking up the queue's room cannot hang the test itself.
    const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(filler, remote.getAddr(), sizeof(sockaddr_in));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    struct sigaction action {
    }, previous{};
    action.sa_handler = ignoreSignal;  // no SA_RESTART: the signal cuts the connect
    sigaction(SIGUSR2, &action, &previous);
    // The signal must hit the thread blocked in connect, so it is aimed at this thread and not at
    // the process.
    const pthread_t caller = ::pthread_self();
    std::thread helper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(caller, SIGUSR2);
        // The queue stays full for this time after the signal, so connect has to wait for the
        // pending attempt.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Accepting the filler makes room, and a later round takes the repeated attempt. The 3 s
        // limit lets the helper end, and join return, even if nothing more arrives.
        for (int i = 0; i < 3; ++i) {
            pollfd entry{listener, POLLIN, 0};
            if (::poll(&entry, 1, 3000) > 0) ::close(::accept(listener, nullptr, nullptr));
        }
    });
    SOCK_Stream stream;
    const int result = stream.connect(remote);
    // Saved at once, since the clean-up calls below may overwrite errno.
    const int error = errno;
    helper.join();
    sigaction(SIGUSR2, &previous, nullptr);
    ::close(listener);
    ::close(filler);
    EXPECT_EQ(result, 0) << std::strerror(error);
    EXPECT_NE(stream.getHandle(), -1);
}

TEST(SockTest, OpeningAgainClosesTheOldHandle)
{
    SOCK socket;
    ASSERT_EQ(socket.open(SOCK_DGRAM, AF_INET, 0), 0);
    const int first = socket.getHandle();
    ASSERT_EQ(socket.open(SOCK_DGRAM, AF_INET, 0), 0);
    const int second = socket.getHandle();
    socket.close();
    // F_GETFD fails on a closed descriptor. Both numbers are checked after the close because the
    // kernel may give the second socket the number of the first.
    EXPECT_EQ(::fcntl(first, F_GETFD), -1);
    EXPECT_EQ(::fcntl(second, F_GETFD), -1);
}

}  // namespace
}  // namespace pim
