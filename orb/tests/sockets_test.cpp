/*
 * Covers addresses, stream and datagram sockets, waiting, time arithmetic, the timer queue and the
 * reactor in one program, using real loopback sockets and real signals. LoopbackPair supplies a
 * connected client and peer, while RecordingHandler writes each callback into a log that the test
 * owns, so the order of events can be compared as a list of texts. Timers run at made-up times
 * passed to expire, except in the reactor test, which uses the real clock. Signal state and the
 * next datagram port are shared by the whole process, so the tests that use them set them first.
 */
#include "orb/event_handler.h"
#include "orb/inet_addr.h"
#include "orb/orb_scheduler.h"
#include "orb/sock_codgram.h"
#include "orb/sock_stream.h"
#include "orb/timer_queue.h"
#include "orb/timevalue.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// timeval lies outside the namespace of its comparison, where the test macros cannot see it.
#define EXPECT_TIME_EQ(a, b) EXPECT_TRUE((a) == (b))

// A TCP listener on loopback and one accepted connection to it.
class LoopbackPair {
public:
    // One thread can play both sides because the kernel completes the connection from the listen
    // queue, so connect returns before accept is called. Binding to port 0 lets the kernel pick
    // the port, which getsockname then reads back.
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
    // Resetting peer to -1 makes a second call harmless. The destructor calls this again, and
    // closing the same number twice could hit a descriptor opened in the meantime.
    void closePeer()
    {
        if (peer != -1)
            ::close(peer);
        peer = -1;
    }

    // Stays open when the peer is closed, so tests can watch how this end learns of it.
    SOCK_Stream client;
    int peer = -1;

private:
    int listener_ = -1;
};

TEST(InetAddrTest, DottedTextsAreUsedAsTheyAreAndNamesAreLookedUp)
{
    INET_Addr address;
    // This address has the same bits as INADDR_NONE, the error value of inet_addr, so it shows
    // that a valid text is not mistaken for a failure.
    ASSERT_EQ(address.set(80, "255.255.255.255"), 0);
    EXPECT_EQ(address.hostAddress(), 0xFFFFFFFFu);
    ASSERT_EQ(address.set(5000, "10.1.2.3"), 0);
    EXPECT_EQ(address.hostAddress(), 0x0A010203u);
    EXPECT_EQ(address.port(), 5000);
    EXPECT_EQ(address.inet().sin_port, htons(5000));
    ASSERT_EQ(address.set(1, "localhost"), 0);
    EXPECT_EQ(address.hostAddress(), 0x7F000001u);
    // The .invalid domain is reserved and never resolves, so the look-up has to fail.
    EXPECT_EQ(address.set(1, "no-such-host.invalid"), -1);
}

TEST(InetAddrTest, EqualityComparesTheAddressBytes)
{
    const INET_Addr a(7, "127.0.0.1");
    // The integer form takes the address in network byte order, hence the htonl; the result must
    // match the one parsed from text.
    const INET_Addr b(7, static_cast<std::uint32_t>(htonl(INADDR_LOOPBACK)));
    const INET_Addr otherPort(8, "127.0.0.1");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != otherPort);
    EXPECT_TRUE(a != anyAddress);
    // The base answers by type alone: only another typeless address equals it.
    EXPECT_TRUE(anyAddress == Addr());
    EXPECT_FALSE(anyAddress == a);
    // A typeless address has no socket address to hand out.
    EXPECT_EQ(anyAddress.getAddr(), nullptr);
}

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
    // The port was free a moment ago, so loopback refuses the connection at once. The failed
    // connect must also give up the handle it had opened, which the next check sees as -1.
    EXPECT_EQ(stream.connect(INET_Addr(ntohs(address.sin_port), "127.0.0.1")), -1);
    EXPECT_EQ(stream.getHandle(), -1);
}

TEST(SockStreamTest, ReceiveAllStopsWhenThePeerCloses)
{
    LoopbackPair pair;
    ASSERT_NE(pair.peer, -1);
    const std::string sent(40, 'x');
    ASSERT_EQ(sendAll(pair.peer, sent.data(), 40, 0), 40);
    // Closing after the send leaves the 40 bytes queued for the client, followed by the end of the
    // stream. That end is what makes receiveAll return 40 instead of waiting for the other 60.
    pair.closePeer();
    char buffer[100];
    EXPECT_EQ(pair.client.receiveAll(buffer, 100), 40);
    EXPECT_EQ(std::string(buffer, 40), sent);
    // A request for no bytes yields 0 even though the peer is gone.
    EXPECT_EQ(pair.client.receiveAll(buffer, 0), 0);
}

TEST(SockStreamTest, SendAllToAPeerThatHasGoneFailsWithoutASignal)
{
    LoopbackPair pair;
    pair.closePeer();
    // Blocks of 65536 bytes, up to 100 of them, give the reset time to arrive. SIGPIPE would end
    // the whole test program by default, so getting as far as the check already shows that sendAll
    // does not let it through.
    const std::vector<char> block(1 << 16, 'y');
    int result = 0;
    // The first sends may still be taken by the kernel; the reset arrives soon after.
    for (int i = 0; i < 100 && result != -1; ++i)
        result = pair.client.sendAll(block.data(), static_cast<unsigned>(block.size()));
    EXPECT_EQ(result, -1);
}

TEST(SchedulerTest, WaitReadableReportsDataAndTimeOut)
{
    LoopbackPair pair;
    ORB_Scheduler scheduler;
    // With a zero limit the call only looks: nothing has been sent, so it returns 0 at once.
    EXPECT_EQ(scheduler.waitReadable(pair.client.getHandle(), zeroTime()), 0);
    ASSERT_EQ(sendAll(pair.peer, "z", 1, 0), 1);
    EXPECT_GT(scheduler.waitReadable(pair.client.getHandle(), makeTime(30)), 0);
    // A closed peer counts as readable, so the reader learns of it.
    char c;
    // The waiting byte has to be read first, or it alone would keep the socket readable and hide
    // whether the close was noticed.
    pair.client.receiveAll(&c, 1);
    pair.closePeer();
    EXPECT_GT(scheduler.waitReadable(pair.client.getHandle(), makeTime(30)), 0);
    // Opening and closing a socket yields a plausible number that no longer names an open
    // descriptor, which must give -1 and not a time-out.
    const int closed = ::socket(AF_INET, SOCK_DGRAM, 0);
    ::close(closed);
    EXPECT_EQ(scheduler.waitReadable(closed, zeroTime()), -1);
}

// SIGALRM ends the process by default, and an ignored signal would not interrupt the wait, so an
// empty handler is installed.
void ignoreAlarm(int) {}

TEST(SchedulerTest, ACaughtSignalDoesNotEndTheWait)
{
    LoopbackPair pair;
    ORB_Scheduler scheduler;
    struct sigaction action {}, previous{};
    action.sa_handler = ignoreAlarm;
    sigaction(SIGALRM, &action, &previous);
    itimerval alarm{};
    // Only it_value is set, so the alarm fires once, 20 ms into a wait of 200 ms.
    alarm.it_value.tv_usec = 20000;
    setitimer(ITIMER_REAL, &alarm, nullptr);
    // The alarm interrupts the wait, which then runs out its time instead of failing.
    EXPECT_EQ(scheduler.waitReadable(pair.client.getHandle(), millisecondsToTime(200)), 0);
    // The old action goes back so that later tests do not inherit this handler.
    sigaction(SIGALRM, &previous, nullptr);
}

TEST(TimeValueTest, ValuesAreNormalised)
{
    // Microseconds beyond a full second are carried over: 1 s and 2500000 us become 3 s and 500000
    // us.
    EXPECT_TIME_EQ(makeTime(1, 2500000), makeTime(3, 500000));
    EXPECT_TIME_EQ(makeTime(2, -1), makeTime(1, 999999));
    // Both parts end up with the same sign: -2 s plus 1 us is -1.999999 s, stored as -1 and
    // -999999.
    EXPECT_TIME_EQ(makeTime(-2, 1), makeTime(-1, -999999));
    EXPECT_TIME_EQ(makeTime(5) - makeTime(2), makeTime(3));
    EXPECT_TIME_EQ(millisecondsToTime(2500), makeTime(2, 500000));
    EXPECT_TRUE(makeTime(1, 5) < makeTime(1, 6));
    // Parts of a millisecond round up, so a short wait does not turn into no wait, and negative
    // times become 0.
    EXPECT_EQ(timeToMilliseconds(makeTime(0, 1)), 1);
    EXPECT_EQ(timeToMilliseconds(makeTime(-1)), 0);
}

// Records which timers fired, in order, and answers what it is told.
class RecordingHandler : public Event_Handler {
public:
    // The log is borrowed and must outlive the handler. The answer is what onTimeout returns; with
    // -1 the queue drops the timer that fired.
    explicit RecordingHandler(std::vector<std::string> *log, int answer = 0) : log_(log), answer_(answer) {}
    // The argument must point to a terminated text, since its characters are copied into the log
    // as the name of the timer.
    int onTimeout(const timeval &, const void *argument) override
    {
        log_->push_back(static_cast<const char *>(argument));
        return answer_;
    }
    // Taking the byte off the socket matters: left there, it would make the handle readable again
    // in the next round.
    int onInput(int handle) override
    {
        char c;
        ::recv(handle, &c, 1, 0);
        log_->push_back(std::string("input ") + c);
        return 0;
    }
    // The mask is logged as a plain number, so "close 3" stands for input and output together.
    int onClose(int handle, int mask) override
    {
        log_->push_back("close " + std::to_string(mask));
        return 0;
    }

private:
    std::vector<std::string> *log_;
    int answer_;
};

// Walks the list from the head without changing it, so a test can compare the order before and
// after expire.
std::vector<std::string> expiryOrder(const Timer_Queue &queue)
{
    std::vector<std::string> names;
    for (const Timer_Node *node = queue.head(); node; node = node->next.get())
        names.push_back(static_cast<const char *>(node->argument));
    return names;
}

TEST(TimerQueueTest, EqualExpiriesGoRightAfterTheHeadAndEarlierOnesBecomeTheHead)
{
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    Timer_Queue queue;
    const timeval t = makeTime(100);
    // An equal expiry goes directly behind the head, so "older" lands there first and "newest"
    // then pushes it back. Only the strictly earlier 50 displaces the head itself.
    queue.insert(std::make_unique<Timer_Node>(&handler, "head", t, zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "later", makeTime(200), zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "older", t, zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "newest", t, zeroTime()));
    queue.insert(std::make_unique<Timer_Node>(&handler, "earliest", makeTime(50), zeroTime()));
    EXPECT_EQ(expiryOrder(queue), (std::vector<std::string>{"earliest", "head", "newest", "older", "later"}));

    // The limit is inclusive: timers set for exactly 100 fire too. Their interval is zero, so they
    // leave the queue, and only the one at 200 remains.
    queue.expire(makeTime(100));
    EXPECT_EQ(log, (std::vector<std::string>{"earliest", "head", "newest", "older"}));
    EXPECT_EQ(expiryOrder(queue), std::vector<std::string>{"later"});
    // Cancelling goes by handler, not by timer, and returns true when something was removed.
    EXPECT_TRUE(queue.cancel(&handler));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(TimerQueueTest, PeriodicTimersAreRescheduledAndMinusOneCancelsOnlyThatTimer)
{
    std::vector<std::string> log;
    RecordingHandler keeps(&log, 0);
    RecordingHandler quits(&log, -1);
    Timer_Queue queue;
    queue.insert(std::make_unique<Timer_Node>(&keeps, "periodic", makeTime(10), makeTime(10)));
    queue.insert(std::make_unique<Timer_Node>(&quits, "other of quits", makeTime(1000), zeroTime()));
    // Equal to the head's expiry of 10, so it sits right behind "periodic" and ahead of the timer
    // at 1000. Its interval of 5 would bring it back at 15 if the handler did not answer -1.
    queue.insert(std::make_unique<Timer_Node>(&quits, "quitting", makeTime(10), makeTime(5)));

    queue.expire(makeTime(10));
    EXPECT_EQ(log, (std::vector<std::string>{"periodic", "quitting"}));
    // The periodic timer runs again 10 s after it fired; the quitting one is gone, and so is
    // none of the other timers of its handler.
    EXPECT_EQ(expiryOrder(queue), (std::vector<std::string>{"periodic", "other of quits"}));
    // The new expiry is 10 + 10 = 20, which still sorts before 1000.
    EXPECT_TIME_EQ(queue.head()->expiry, makeTime(20));
}

TEST(ReactorTest, RunEventsDispatchesInputAndReportsTheTimeLeft)
{
    LoopbackPair pair;
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    {
        // The inner scope ends the reactor while the handler, log and sockets still exist, because
        // its destruction calls onClose.
        Reactor reactor;
        ASSERT_EQ(reactor.addHandle(pair.client.getHandle(), &handler, Event_Handler::input), 0);

        // Nothing to read: the round uses its whole limit and leaves nothing.
        timeval limit = millisecondsToTime(20);
        // runEvents takes the limit by reference and leaves the unused time in it, so the value is
        // set afresh before each later round.
        EXPECT_EQ(reactor.runEvents(limit), 0);
        EXPECT_TIME_EQ(limit, zeroTime());
        EXPECT_TRUE(log.empty());

        // Data waiting: the round ends at once, with time left over.
        ASSERT_EQ(sendAll(pair.peer, "a", 1, 0), 1);
        limit = makeTime(60);
        EXPECT_EQ(reactor.runEvents(limit), 0);
        EXPECT_EQ(log, std::vector<std::string>{"input a"});
        // Some time must have passed, but far less than the 60 s allowed.
        EXPECT_TRUE(zeroTime() < limit && limit < makeTime(60));

        // A timer that is due is run by the round even with no socket ready.
        reactor.startTimer(&handler, "due", zeroTime(), zeroTime());
        limit = makeTime(60);
        EXPECT_EQ(reactor.runEvents(limit), 0);
        EXPECT_EQ(log.back(), "due");
    }
    // Closing the reactor tells the handler of every handle still registered.
    EXPECT_EQ(log.back(), "close 7");
}

TEST(ReactorTest, HandleSetsKeepDuplicatesAndDroppingTellsTheHandler)
{
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    Reactor reactor;
    // A negative handle is refused and nothing is registered.
    EXPECT_EQ(reactor.addHandle(-1, &handler, Event_Handler::input), -1);
    // Handle 5 is only a number here: no round is run, so it need not be open.
    reactor.addHandle(5, &handler, Event_Handler::input | Event_Handler::output);
    reactor.addHandle(5, &handler, Event_Handler::input);
    // Each registration adds its own occurrence, so two adds for input put handle 5 into the read
    // set twice.
    EXPECT_EQ(reactor.readSet().count(), 2);
    // The handler is found only if the handle is registered for the events asked for. A mask of 0
    // asks merely whether the handle is known at all.
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::input | Event_Handler::output), 0);
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::exception), -1);
    EXPECT_EQ(reactor.findHandler(6, 0), -1);

    // One occurrence leaves per drop; the handler stays until the handle is in no set.
    reactor.dropHandle(5, Event_Handler::input | Event_Handler::output);
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::input), 0);
    reactor.dropHandle(5, Event_Handler::input);
    EXPECT_EQ(reactor.findHandler(5, 0), -1);
    EXPECT_EQ(reactor.dropHandle(5, Event_Handler::input), -1);
    // Each successful drop reports the mask it was given, 3 for input and output and then 1 for
    // input. The third drop fails and logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"close 3", "close 1"}));

    // Numbers 0 and 23 are turned away, while lastSignal itself is still accepted.
    EXPECT_EQ(reactor.findSignalHandler(0), -1);
    EXPECT_EQ(reactor.findSignalHandler(23), -1);
    EXPECT_EQ(reactor.findSignalHandler(Reactor::lastSignal), 0);
}

TEST(ReactorTest, ABadHandleIsPurgedAndFailsTheRound)
{
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    Reactor reactor;
    // Registered while open and closed behind the reactor's back, so the next round meets a number
    // that is no longer valid.
    const int handle = ::socket(AF_INET, SOCK_DGRAM, 0);
    reactor.addHandle(handle, &handler, Event_Handler::input);
    ::close(handle);
    timeval limit = makeTime(5);
    // The bad handle fails this round but is also removed, with its handler told, so it cannot
    // fail the following ones.
    EXPECT_EQ(reactor.runEvents(limit), -1);
    EXPECT_EQ(reactor.findHandler(handle, 0), -1);
    EXPECT_EQ(log, std::vector<std::string>{"close 7"});
}

// Counts the signals it gets and asks to be unregistered after the second.
class SignalCounter : public Event_Handler {
public:
    // The count goes up before the test: the first signal gives 1 and answers 0, the second gives
    // 2 and answers -1.
    int onSignal(int) override { return ++count < 2 ? 0 : -1; }
    int count = 0;
};

TEST(ReactorTest, RegisteredSignalsReachTheirHandler)
{
    SignalCounter counter;
    Reactor reactor;
    // The flag belongs to the class, not to one reactor, so it is cleared before and after to keep
    // tests independent.
    Reactor::clearSignalReceived();
    ASSERT_EQ(reactor.addSignalHandler(SIGUSR1, &counter), 0);
    // A signal raised in its own thread is handled before raise returns, so the checks can follow
    // directly.
    std::raise(SIGUSR1);
    EXPECT_TRUE(Reactor::signalReceived());
    Event_Handler *registered = nullptr;
    ASSERT_EQ(reactor.getSignalHandler(SIGUSR1, &registered), 0);
    EXPECT_EQ(registered, &counter);
    std::raise(SIGUSR1);
    EXPECT_EQ(counter.count, 2);
    // The -1 answered to the second signal has emptied the entry, though dropSignalHandler has not
    // been called yet.
    reactor.getSignalHandler(SIGUSR1, &registered);
    EXPECT_EQ(registered, nullptr);
    reactor.dropSignalHandler(SIGUSR1);
    Reactor::clearSignalReceived();
}

// Three consecutive UDP ports that are free now, highest first.
std::uint16_t freePortTriple()
{
    // Moving down by 7 never tests the same port twice, as a triple covers only top to top - 2.
    for (std::uint16_t top = 60000; top > 30000; top -= 7) {
        bool allFree = true;
        for (int i = 0; i < 3 && allFree; ++i) {
            SOCK probe(SOCK_DGRAM, AF_INET, 0);
            const INET_Addr address(static_cast<std::uint16_t>(top - i), static_cast<std::uint32_t>(htonl(INADDR_ANY)));
            allFree = ::bind(probe.getHandle(), address.getAddr(), sizeof(sockaddr_in)) == 0;
        }
        if (allFree)
            return top;
    }
    return 0;
}

TEST(SockCODgramTest, PortSearchSkipsPortsInUseAndStaysOnTheOneFound)
{
    const std::uint16_t top = freePortTriple();
    // Zero means that no triple was free, and the test stops there.
    ASSERT_NE(top, 0);
    SOCK_CODgram first(anyAddress, INET_Addr(top, static_cast<std::uint32_t>(htonl(INADDR_ANY))));
    SOCK_CODgram second(anyAddress, INET_Addr(top - 1, static_cast<std::uint32_t>(htonl(INADDR_ANY))));

    // The search begins at top and goes down past the two ports held above. From 60000 it reaches
    // 59998, and nextPort must stay on that port, not move on to 59997.
    SOCK_CODgram::setNextPort(top);
    SOCK_CODgram searched;
    ASSERT_EQ(searched.open(anyAddress, anyAddress), 0);
    INET_Addr bound;
    ASSERT_EQ(searched.getLocalAddr(bound), 0);
    EXPECT_EQ(bound.port(), top - 2);
    EXPECT_EQ(SOCK_CODgram::nextPort(), top - 2);
}

TEST(SockCODgramTest, ConnectedDatagramsReachTheirPeerOnly)
{
    // The kernel picks the port for 0, so getLocalAddr has to supply the real one before the
    // client can connect to it.
    SOCK_CODgram server(anyAddress, INET_Addr(0, "127.0.0.1"));
    INET_Addr serverAddress;
    ASSERT_EQ(server.getLocalAddr(serverAddress), 0);
    SOCK_CODgram client(serverAddress, anyAddress);
    ASSERT_NE(client.getHandle(), -1);
    ASSERT_EQ(::send(client.getHandle(), "ping", 4, 0), 4);
    ORB_Scheduler scheduler;
    // Waiting first keeps recv from blocking forever if the datagram does not arrive; the
    // assertion ends the test after 30 s.
    ASSERT_GT(scheduler.waitReadable(server.getHandle(), makeTime(30)), 0);
    char buffer[8];
    EXPECT_EQ(::recv(server.getHandle(), buffer, sizeof buffer, 0), 4);
}

} // namespace
} // namespace pim
