#include "orb/tests/socketfixture.h"
#include "orb/transport/reactor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

namespace pim {
namespace {

using namespace pim::testing;

TEST(ReactorTest, RunEventsDispatchesInputAndReportsTheTimeLeft)
{
    LoopbackPair pair;
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    {
        Reactor reactor;
        ASSERT_EQ(reactor.addHandle(pair.client.getHandle(), &handler, Event_Handler::input), 0);

        // Nothing to read: the round uses its whole limit and leaves nothing.
        timeval limit = millisecondsToTime(20);
        EXPECT_EQ(reactor.runEvents(limit), 0);
        EXPECT_TIME_EQ(limit, zeroTime());
        EXPECT_TRUE(log.empty());

        // Data waiting: the round ends at once, with time left over.
        ASSERT_EQ(sendAll(pair.peer, "a", 1, 0), 1);
        limit = makeTime(60);
        EXPECT_EQ(reactor.runEvents(limit), 0);
        EXPECT_EQ(log, std::vector<std::string>{"input a"});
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
    EXPECT_EQ(reactor.addHandle(-1, &handler, Event_Handler::input), -1);
    reactor.addHandle(5, &handler, Event_Handler::input | Event_Handler::output);
    reactor.addHandle(5, &handler, Event_Handler::input);
    EXPECT_EQ(reactor.readSet().count(), 2);
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::input | Event_Handler::output), 0);
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::exception), -1);
    EXPECT_EQ(reactor.findHandler(6, 0), -1);

    // One occurrence leaves per drop; the handler stays until the handle is in no set.
    reactor.dropHandle(5, Event_Handler::input | Event_Handler::output);
    EXPECT_EQ(reactor.findHandler(5, Event_Handler::input), 0);
    reactor.dropHandle(5, Event_Handler::input);
    EXPECT_EQ(reactor.findHandler(5, 0), -1);
    EXPECT_EQ(reactor.dropHandle(5, Event_Handler::input), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"close 3", "close 1"}));

    EXPECT_EQ(reactor.findSignalHandler(0), -1);
    EXPECT_EQ(reactor.findSignalHandler(23), -1);
    EXPECT_EQ(reactor.findSignalHandler(Reactor::lastSignal), 0);
}

TEST(ReactorTest, ABadHandleIsPurgedAndFailsTheRound)
{
    std::vector<std::string> log;
    RecordingHandler handler(&log);
    Reactor reactor;
    const int handle = ::socket(AF_INET, SOCK_DGRAM, 0);
    reactor.addHandle(handle, &handler, Event_Handler::input);
    ::close(handle);
    timeval limit = makeTime(5);
    EXPECT_EQ(reactor.runEvents(limit), -1);
    EXPECT_EQ(reactor.findHandler(handle, 0), -1);
    EXPECT_EQ(log, std::vector<std::string>{"close 7"});
}

// Counts the signals it gets and asks to be unregistered after the second.
class SignalCounter : public Event_Handler {
public:
    int onSignal(int) override { return ++count < 2 ? 0 : -1; }
    int count = 0;
};

TEST(ReactorTest, RegisteredSignalsReachTheirHandler)
{
    SignalCounter counter;
    Reactor reactor;
    Reactor::clearSignalReceived();
    ASSERT_EQ(reactor.addSignalHandler(SIGUSR1, &counter), 0);
    std::raise(SIGUSR1);
    // The process signal handler only records the signal; the reactor's round calls the
    // handler, and the recorded signal ends a wait at once.
    EXPECT_TRUE(Reactor::signalReceived());
    EXPECT_EQ(counter.count, 0);
    timeval limit = makeTime(30);
    reactor.runEvents(limit);
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(zeroTime() < limit);
    Event_Handler *registered = nullptr;
    ASSERT_EQ(reactor.getSignalHandler(SIGUSR1, &registered), 0);
    EXPECT_EQ(registered, &counter);
    std::raise(SIGUSR1);
    limit = makeTime(30);
    reactor.runEvents(limit);
    EXPECT_EQ(counter.count, 2);
    reactor.getSignalHandler(SIGUSR1, &registered);
    EXPECT_EQ(registered, nullptr);
    reactor.dropSignalHandler(SIGUSR1);
    Reactor::clearSignalReceived();
}

// Runs what it is given when its timer fires or its handle is ready.
class ActingHandler : public Event_Handler {
public:
    explicit ActingHandler(std::function<void()> action) : action_(std::move(action)) {}
    int onTimeout(const timeval &, const void *) override
    {
        ++calls;
        action_();
        return 0;
    }
    int onInput(int) override
    {
        ++calls;
        action_();
        return 0;
    }
    int onOutput(int) override
    {
        ++outputs;
        return 0;
    }
    int onClose(int, int) override { return 0; }

    int calls = 0;
    int outputs = 0;

private:
    std::function<void()> action_;
};

TEST(ReactorTest, TimerHandlersMayCancelAddOrClose)
{
    std::vector<std::string> log;
    RecordingHandler later(&log);
    Reactor reactor;
    // One handler cancels a due timer of another and adds one for the next round.
    ActingHandler canceller([&] {
        reactor.stopTimer(&later);
        reactor.startTimer(&later, "added", zeroTime(), zeroTime());
    });
    reactor.startTimer(&canceller, nullptr, zeroTime(), zeroTime());
    reactor.startTimer(&later, "cancelled", zeroTime(), zeroTime());
    timeval limit = makeTime(5);
    reactor.runEvents(limit);
    EXPECT_EQ(canceller.calls, 1);
    limit = makeTime(5);
    reactor.runEvents(limit);
    EXPECT_EQ(log, std::vector<std::string>{"added"});

    // Closing or reopening from inside an expiry ends it: the other due timers are dropped.
    for (const bool reopen : {false, true}) {
        Reactor inner;
        ActingHandler closer([&] { reopen ? inner.open() : inner.close(); });
        RecordingHandler dropped(&log);
        inner.startTimer(&closer, nullptr, zeroTime(), makeTime(1));
        inner.startTimer(&dropped, "dropped", zeroTime(), zeroTime());
        limit = makeTime(5);
        inner.runEvents(limit);
        EXPECT_EQ(closer.calls, 1);
        EXPECT_EQ(log.back(), "added");
        EXPECT_EQ(inner.timers() != nullptr, reopen);
    }
}

TEST(ReactorTest, AnInputHandlerThatClosesTheReactorIsNotCalledAgain)
{
    LoopbackPair pair;
    Reactor reactor;
    ActingHandler closer([&] { reactor.close(); });
    reactor.addHandle(pair.client.getHandle(), &closer, Event_Handler::input);
    reactor.addHandle(pair.client.getHandle(), &closer, Event_Handler::input);
    ASSERT_EQ(sendAll(pair.peer, "ab", 2, 0), 2);
    timeval limit = makeTime(5);
    EXPECT_EQ(reactor.runEvents(limit), 0);
    EXPECT_EQ(closer.calls, 1);
    EXPECT_EQ(reactor.readSet().count(), 0);
}

TEST(ReactorTest, ActivationRestoresOnlyTheRegisteredSetsOnce)
{
    LoopbackPair pair;
    const int handle = pair.client.getHandle();
    Reactor reactor;
    ActingHandler reader([] {});
    reactor.addHandle(handle, &reader, Event_Handler::input);
    EXPECT_EQ(reactor.deactivateHandle(handle), 0);
    EXPECT_EQ(reactor.findHandler(handle, Event_Handler::input), -1);
    reactor.activateHandle(handle);
    reactor.activateHandle(handle);
    EXPECT_EQ(reactor.readSet().count(), 1);
    EXPECT_TRUE(reactor.writeSet().isEmpty());
    EXPECT_TRUE(reactor.exceptionSet().isEmpty());
    EXPECT_EQ(reactor.activateHandle(handle + 1000), -1);

    // A writable socket is no event for an input-only handler: the round waits its limit.
    timeval limit = millisecondsToTime(20);
    EXPECT_EQ(reactor.runEvents(limit), 0);
    EXPECT_EQ(reader.outputs, 0);
    EXPECT_TIME_EQ(limit, zeroTime());

    // A deactivated handle dropped for what it was registered for is gone.
    reactor.deactivateHandle(handle);
    reactor.dropHandle(handle, Event_Handler::input);
    EXPECT_EQ(reactor.activateHandle(handle), -1);
}

}  // namespace
}  // namespace pim
