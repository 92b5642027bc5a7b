// Remote calls against the test peer: implementations learnt from the broker, connections by
// policy, TCP and UDP waits, re-sends and losses, deltas, probes and server switches, and the
// replies of a hostile server.

#include "orb/admin/brokerimplementation.h"
#include "orb/admin/objectimplementation.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/remoteimp.h"
#include "orb/admin/sharedimplementation.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/orb_request.h"
#include "orb/services/addrdescriptor.h"
#include "orb/tests/peerfixture.h"
#include "orb/transport/serverconnection.h"
#include "orb/transport/switchsubscriber.h"
#include "orb/wire/memrecstream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::PeerFixture;
using wire::raisedNumbers;

constexpr std::uint32_t repositoryId = 0x00030001;  // TCP, shared
constexpr std::uint32_t datagramId = 0x00040001;  // UDP, shared
constexpr std::uint32_t perObjectId = 0x00050001;  // TCP, one server per object

const char *const implementations = R"(
  "implementations": [
    {"id": 131073, "name": "NameServer", "protocol": "udp"},
    {"id": 196609, "name": "repository", "protocol": "tcp", "host": "127.0.0.1", "flags": 1},
    {"id": 262145, "name": "datagrams", "protocol": "udp", "host": "127.0.0.1", "flags": 1},
    {"id": 327681, "name": "perobject", "protocol": "tcp", "host": "127.0.0.1", "flags": 1, "policy": 1}
  ])";

// A scenario of the implementations above and the given rules (a JSON list body).
std::string scenario(const std::string &rules, const std::string &more = "")
{
    return std::string("{") + implementations + ", \"rules\": [" + rules + "]" + (more.empty() ? "" : ", " + more) +
           "}";
}

const MethodRow repoRows[] = {{"_packObject()", 0, 0}, {"value()", 1, 0}, {"objects()", 2, 0}, {"ids()", 3, 0}};
const InterfaceDescriptor repoInterface{"Repo", "Repo", 4, repoRows, {0, 0}};

OBID object(std::uint32_t implementation, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 0, "Repo", implementation, 0);
}

// The peer's text for an object of the test interface.
std::string peerObject(std::uint32_t implementation, std::uint32_t serial)
{
    return "{\"class\": \"Repo\", \"serial\": " + std::to_string(serial) +
           ", \"host\": 2130706433, \"impl\": " + std::to_string(implementation) + "}";
}

// "value()": one int result; -1 when the call failed.
int callValue(const OBID &target, std::int32_t &value)
{
    value = -1;
    ORB_IntArg result(ORB_AbstractArgument::out, &value);
    ORB_AbstractArgument *vector[] = {&result, nullptr};
    ORB_Args arguments(vector);
    ORB_Request request(target, repoInterface, 1, &arguments);
    return request.invoke(0);
}

int callValue(const OBID &target)
{
    std::int32_t value;
    return callValue(target, value);
}

// "ids()": a sequence of OBIDs.
int callIds(const OBID &target)
{
    ORB_Sequence<OBID> ids;
    ORB_Arg<ORB_Sequence<OBID>> result(ORB_AbstractArgument::out, &ids);
    ORB_AbstractArgument *vector[] = {&result, nullptr};
    ORB_Args arguments(vector);
    ORB_Request request(target, repoInterface, 3, &arguments);
    return request.invoke(0);
}

// An object reference with its nested state, into an untyped handle.
class ObjectResult : public ORB_AbstractArgument {
public:
    explicit ObjectResult(ORB_object &value) : ORB_AbstractArgument(out), value_(value) {}
    void encode(ORB_ostream &) override {}
    void decode(MemRecStream &stream) override
    {
        OBID id;
        stream >> id;
        if (stream.error()) return;
        value_ = id;
        if (!value_.isNull()) value_.proxy()->readNestedState(stream);
    }
    void releaseValue() override {}

private:
    ORB_object &value_;
};

std::string valueRule(const std::string &port, int value, const std::string &more = "")
{
    return R"({"iface": "Repo", "method": 1, "port": ")" + port + R"(", "answer": {"results": [["int", )" +
           std::to_string(value) + "]]" + more + "}}";
}

std::set<int> connectionsOf(const std::vector<LoggedRequest> &requests)
{
    std::set<int> connections;
    for (const LoggedRequest &request : requests) connections.insert(request.number("connection"));
    return connections;
}

bool raised(int number)
{
    const std::vector<int> numbers = raisedNumbers();
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(ConnectionTest, ImplementationsAreLearntFromTheBrokerOnce)
{
    PeerFixture fixture(scenario(valueRule("tcp", 42) + R"(,
        {"iface": "Broker", "method": 3, "times": 1, "answer": {}},
        {"iface": "Broker", "method": 3, "times": 1, "answer": {"results": [["int", 0],
            ["impdesc", {"id": 196609, "name": "repository", "protocol": "tcp", "host": "127.0.0.1", "flags": 1,
                         "policy": 1}]]}})"));
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    EXPECT_EQ(value, 42);
    ASSERT_EQ(callValue(object(repositoryId, 2), value), 0);
    EXPECT_EQ(fixture.peer.requestsTo("Broker", 2).size(), 1u);

    ORB_admin *admin = ORB_admin::instance();
    RemoteImp *known = admin->knownImplementation(repositoryId);
    EXPECT_EQ(admin->implementationByName("repository"), known);
    // The broker now describes it with another policy: it is made anew.
    Implementation *replaced = admin->implementationByName("repository");
    EXPECT_NE(dynamic_cast<ObjectImplementation *>(replaced), nullptr);
    EXPECT_TRUE(raisedNumbers().empty());

    EXPECT_EQ(admin->implementationByName("nothing"), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120072, 120033}));
    ExceptionHandler::current()->clear();
    EXPECT_EQ(callValue(object(0x00090001, 1)), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120071, 120033, 120020, 120048}));
    EXPECT_STREQ(ExceptionHandler::current()->at(0).text().text(), "The broker knows no implementation 9.1.");
}

TEST(ConnectionTest, ConnectionsAreSharedPerImplementationPerObjectAndPerHost)
{
    // Without running servers, no command line goes out to make connections of its own.
    PeerFixture fixture(scenario(valueRule("tcp", 1), R"("serverCount": 0)"));
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    ASSERT_EQ(callValue(object(repositoryId, 2)), 0);
    EXPECT_EQ(connectionsOf(fixture.peer.requestsTo("Repo", 1)).size(), 1u);

    for (std::uint32_t serial : {1u, 2u, 3u, 2u}) ASSERT_EQ(callValue(object(perObjectId, serial)), 0);
    EXPECT_EQ(connectionsOf(fixture.peer.requestsTo("Repo", 1)).size(), 4u);
    EXPECT_EQ(fixture.peer.requestsTo("NameServer", 16).size(), 3u);
    auto *perObject = dynamic_cast<ObjectImplementation *>(ORB_admin::instance()->knownImplementation(perObjectId));
    ASSERT_NE(perObject, nullptr);
    EXPECT_EQ(perObject->associations().size(), 3u);

    ORB_admin *admin = ORB_admin::instance();
    AddrDescriptor address;
    EXPECT_EQ(admin->getAddrFor("127.0.0.1", object(repositoryId, 1), 1, "tcp", address), 0);
    EXPECT_EQ(ntohs(address.inetAddr().sin_port), fixture.peer.tcpPort);
    auto *brokers =
        dynamic_cast<BrokerImplementation *>(admin->knownImplementation(admin->brokerId().implementationId()));
    ASSERT_NE(brokers, nullptr);
    // "" (the broker's own calls), "127.0.0.1" (the servers' host) and "localhost" (where the name
    // server says the per-object servers are).
    EXPECT_EQ(brokers->entries().size(), 3u);

    // A host whose broker cannot be found is tried again by the next request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ExceptionHandler::current()->clear();
        EXPECT_EQ(admin->getAddrFor("no-such-host.invalid", object(repositoryId, 1), 1, "tcp", address), -1);
        EXPECT_TRUE(raised(120042));
    }
}

TEST(ConnectionTest, ATcpReplyCarriesResultsDeltasFlushAndMessages)
{
    const std::string a = peerObject(repositoryId, 11), b = peerObject(repositoryId, 12);
    PeerFixture fixture(scenario(
        valueRule("tcp", 7, R"(, "deltas": [[)" + a + ", 3], [" + b + R"(, 4]], "messages": [[1, 10100, "saved"]])")));
    ORB_object first(object(repositoryId, 11)), second(object(repositoryId, 12)), third(object(repositoryId, 13));
    for (const ORB_object *handle : {&first, &second, &third}) handle->proxy()->setState(ORB_proxy::loaded);
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(first.proxy()->storedState(), ORB_proxy::stale);
    EXPECT_EQ(second.proxy()->storedState(), ORB_proxy::deleted);
    EXPECT_EQ(third.proxy()->storedState(), ORB_proxy::loaded);
    ASSERT_EQ(raisedNumbers(), (std::vector<int>{10100}));
    EXPECT_STREQ(ExceptionHandler::current()->at(0).text().text(), "saved");
}

TEST(ConnectionTest, AFlushOverTcpReplacesTheDeltas)
{
    const std::string c = peerObject(repositoryId, 13);
    PeerFixture fixture(scenario(valueRule("tcp", 8, R"(, "flush": 1, "deltas": [[)" + c + ", 4]]")));
    ORB_object third(object(repositoryId, 13)), other(object(repositoryId, 14));
    third.proxy()->setState(ORB_proxy::loaded);
    other.proxy()->setState(ORB_proxy::loaded);
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    EXPECT_EQ(third.proxy()->storedState(), ORB_proxy::stale);
    EXPECT_EQ(other.proxy()->storedState(), ORB_proxy::stale);
}

// The object the datagram tests call last to settle the peer's log: the peer reads its UDP
// socket in order, so once it answered this call every datagram sent before is logged.
constexpr std::uint32_t settlingSerial = 999;

std::string settlingRule()
{
    return R"({"iface": "Repo", "port": "udp", "target": {"serial": )" + std::to_string(settlingSerial) +
           R"(}, "answer": {"results": [["int", 0]]}})";
}

// The sends of the first "value()" request over UDP, all of them: the peer's log is settled
// first (a reply left over from before is no answer to the settling call either).
std::vector<LoggedRequest> firstUdpSends(const PeerFixture &fixture)
{
    std::int32_t value = -1;
    EXPECT_EQ(callValue(object(datagramId, settlingSerial), value), 0);
    EXPECT_EQ(value, 0);
    std::vector<LoggedRequest> sends;
    for (const LoggedRequest &request : fixture.peer.requestsTo("Repo", 1))
        if (request.number("targetSerial") != static_cast<int>(settlingSerial) &&
            (sends.empty() || request.number("id") == sends[0].number("id")))
            sends.push_back(request);
    return sends;
}

// Seconds on the clock of the peer's "at" (both are CLOCK_MONOTONIC).
double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TEST(ConnectionTest, UdpSilenceIsSentAgainEveryPeriodUntilTheTimeOut)
{
    // Info replies and replies for other requests do not prolong the wait. The client sends on a
    // schedule of its own clock, at 0, p, ... 5p with a time-out of 6p, and never early: a busy
    // machine delays the sends (a late one is followed at once by those that fell due meanwhile)
    // but cannot change their number, nor bring one before its time.
    const double period = PeerFixture::period / 1000.0, limit = 6 * period;
    for (const char *answer : {R"({"silent": true})", R"({"silent": true, "info": ["busy"], "otherIdFirst": true})"}) {
        SCOPED_TRACE(answer);
        PeerFixture fixture(
            scenario(settlingRule() + R"(, {"iface": "Repo", "port": "udp", "answer": )" + answer + "}"));
        const double start = monotonicSeconds();
        EXPECT_EQ(callValue(object(datagramId, 1)), -1);
        EXPECT_GE(monotonicSeconds() - start, limit);
        EXPECT_EQ(raisedNumbers(), (std::vector<int>{120014}));
        ExceptionHandler::current()->clear();
        const std::vector<LoggedRequest> sends = firstUdpSends(fixture);
        ASSERT_EQ(sends.size(), 6u);
        for (std::size_t i = 0; i < sends.size(); ++i) {
            // A millisecond of slack for the rounding of the two clocks' readings.
            EXPECT_GE(std::atof(sends[i].field("at").c_str()) - start, double(i) * period - 0.001) << "send " << i;
        }
    }
}

TEST(ConnectionTest, LostLateDuplicatedAndStrayDatagrams)
{
    // The exact numbers of sends hold as long as the peer answers within a re-send period; the
    // cases that count them wait a second, which no busy machine reaches. The late answer needs
    // a period shorter than its delay.
    struct Case {
        const char *answer;
        long period;
        std::size_t sends;
    };
    const Case cases[] = {
        {R"("drop": 2, "answer": {"results": [["int", 5]]})", 1000, 3},
        {R"("answer": {"delay": 0.25, "results": [["int", 5]]})", PeerFixture::period, 0},
        {R"("answer": {"duplicate": true, "results": [["int", 5]]})", 1000, 1},
        {R"("answer": {"otherIdFirst": true, "info": ["working"], "results": [["int", 5]]})", 1000, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        PeerFixture fixture(scenario(settlingRule() + R"(, {"iface": "Repo", "port": "udp", )" + c.answer + "}"),
                            10000);
        udp_ServerConnection::setResendPeriod(c.period);
        std::int32_t value = 0;
        ASSERT_EQ(callValue(object(datagramId, 1), value), 0);
        EXPECT_EQ(value, 5);
        // A duplicate of the last reply is no answer to the next request.
        ASSERT_EQ(callValue(object(datagramId, 1), value), 0);
        EXPECT_EQ(value, 5);
        const std::vector<LoggedRequest> sends = firstUdpSends(fixture);
        if (c.sends)
            EXPECT_EQ(sends.size(), c.sends);
        else  // late: sent again while the answer was on its way
            EXPECT_GE(sends.size(), 2u);
        EXPECT_TRUE(raisedNumbers().empty());
    }
}

TEST(ConnectionTest, AReplyRefusedOnEverySendIsReportedOnce)
{
    // Only refusals send again here: a re-send period longer than any answer takes on a busy
    // machine keeps the count exact.
    PeerFixture fixture(scenario(R"({"iface": "Repo", "answer": {"reject": [1, 1]}})"), 60000);
    udp_ServerConnection::setResendPeriod(30000);
    EXPECT_EQ(callValue(object(datagramId, 1)), 0);
    EXPECT_EQ(fixture.peer.requestsTo("Repo", 1).size(), 5u);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120002}));
    ExceptionHandler::current()->clear();
    EXPECT_EQ(callValue(object(repositoryId, 1)), 0);
    EXPECT_EQ(fixture.peer.requestsTo("Repo", 1).size(), 10u);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120002}));
}

TEST(ConnectionTest, ATcpRefusalThenAnAcceptedReply)
{
    PeerFixture fixture(scenario(
        R"({"iface": "Repo", "times": 1, "answer": {"reject": [1, 2], "messages": [[2, 10100, "refused"]]}}, )" +
        valueRule("tcp", 9)));
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    EXPECT_EQ(value, 9);
    const std::vector<LoggedRequest> sends = fixture.peer.requestsTo("Repo", 1);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[0].number("id"), sends[1].number("id"));
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST(ConnectionTest, ATcpWaitTellsTheUserAfterEachPeriod)
{
    // The peer holds its answer until the user was told twice, however busy the machine.
    const std::string release = "/tmp/orbpeer-release-" + std::to_string(getpid());
    PeerFixture fixture(scenario(valueRule("tcp", 3, R"(, "heldBy": ")" + release + "\"")), 1000);
    fixture.messenger.onReport = [&](int number) {
        if (number == 120060 && fixture.messenger.times(120060) == 2) std::ofstream(release.c_str()).close();
    };
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    std::remove(release.c_str());
    EXPECT_EQ(value, 3);
    EXPECT_EQ(fixture.messenger.times(120060), 2);
    EXPECT_EQ(fixture.messenger.times(120061), 1);
}

TEST(ConnectionTest, AConnectionLostBeforeTheAnswerIsTriedThreeTimes)
{
    for (const char *how : {"close", "reset"}) {
        SCOPED_TRACE(how);
        PeerFixture fixture(scenario(std::string(R"({"iface": "Repo", "answer": {")") + how + R"(": true}})"));
        EXPECT_EQ(callValue(object(repositoryId, 1)), -1);
        const std::vector<LoggedRequest> sends = fixture.peer.requestsTo("Repo", 1);
        EXPECT_EQ(sends.size(), 3u);
        EXPECT_EQ(connectionsOf(sends).size(), 3u);
        EXPECT_TRUE(raised(120063));
    }
}

TEST(ConnectionTest, ReleasedObjectsAreReportedWithTheNextRequestOnly)
{
    const std::string objects = R"({"iface": "Repo", "method": 2, "answer": {"results": [["ref", [)" +
                                peerObject(repositoryId, 21) + R"(, "80000000"]], ["ref", [)" +
                                peerObject(repositoryId, 22) + R"(, "80000000"]]]}})";
    PeerFixture fixture(scenario(objects + ", " + valueRule("tcp", 1)));
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    {
        ORB_object first, second;
        ObjectResult a(first), b(second);
        ORB_AbstractArgument *vector[] = {&a, &b, nullptr};
        ORB_Args arguments(vector);
        const OBID target = object(repositoryId, 1);
        ORB_Request request(target, repoInterface, 2, &arguments);
        ASSERT_EQ(request.invoke(0), 0);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.proxy()->storedState(), ORB_proxy::loaded);
    }
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    const std::vector<LoggedRequest> sends = fixture.peer.requestsTo("Repo", 1);
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_NE(sends[1].line.find("\"deltaKinds\": [0, 0]"), std::string::npos);
    EXPECT_NE(sends[2].line.find("\"deltaKinds\": []"), std::string::npos);
}

// The probe stop watches read this clock.
long clockMilliseconds = 0;
StopWatch::Reading testClock()
{
    return {clockMilliseconds / 1000, clockMilliseconds % 1000 * 1000};
}

struct ProbeTest : ::testing::Test {
    ProbeTest()
    {
        clockMilliseconds = 0;
        tcp_ServerConnection::setProbeClock(testClock);
    }
    ~ProbeTest() override { tcp_ServerConnection::setProbeClock(StopWatch::systemClock); }

    static std::size_t probes(const testing::OrbPeer &peer)
    {
        std::size_t count = 0;
        for (const LoggedRequest &request : peer.requests()) count += request.number("kind") == 5;
        return count;
    }
};

TEST_F(ProbeTest, AConnectionProbesOncePerIntervalAndNeverWhilePinned)
{
    PeerFixture fixture(scenario(valueRule("tcp", 1)));
    for (clockMilliseconds = 0; clockMilliseconds <= 20000; clockMilliseconds += 2000)
        ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    EXPECT_EQ(probes(fixture.peer), 2u);  // before the calls at 10 s and at 20 s
    RemoteImp *repository = ORB_admin::instance()->knownImplementation(repositoryId);
    repository->pin();
    clockMilliseconds = 40000;
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    EXPECT_EQ(probes(fixture.peer), 2u);
    repository->unpin();
}

struct Switches : SwitchSubscriber {
    void serverSwitched(ServerConnection *connection) override
    {
        ++told;
        pinned = connection->implementation()->pinned();
    }
    int told = 0;
    bool pinned = false;
};

TEST_F(ProbeTest, AProbeAnsweringOneMovesTheClientToANewConnection)
{
    PeerFixture fixture(scenario(valueRule("tcp", 1), R"("probeAnswers": [1], "serverCount": 2, "knownAt": [1])"));
    Switches switches;
    switches.enroll();
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    clockMilliseconds = 10000;
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    EXPECT_EQ(switches.told, 1);
    EXPECT_TRUE(switches.pinned);
    const std::vector<LoggedRequest> disconnects = fixture.peer.requestsTo("BrokerImplemServer", 11);
    ASSERT_EQ(disconnects.size(), 1u);
    EXPECT_EQ(disconnects[0].number("targetSerial"), 31);  // the second server, which knows the client
    const std::vector<LoggedRequest> calls = fixture.peer.requestsTo("Repo", 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].number("connection"), calls[1].number("connection"));
    // Each connection told its server the command line once.
    EXPECT_EQ(fixture.peer.requestsTo("ORBClient", 3).size(), 2u);
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST(ConnectionTest, EachTcpConnectionSendsTheCommandLineOnce)
{
    PeerFixture fixture(scenario(valueRule("tcp", 1)));
    ASSERT_EQ(callValue(object(repositoryId, 1)), 0);
    ASSERT_EQ(callValue(object(repositoryId, 2)), 0);
    const std::vector<LoggedRequest> lines = fixture.peer.requestsTo("ORBClient", 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].field("args"), testing::xdrString("pim \"my file.tcl\" -b"));
    ASSERT_EQ(callValue(object(datagramId, 1)), 0);
    EXPECT_EQ(fixture.peer.requestsTo("ORBClient", 3).size(), 1u);
}

// Runs a call on the same object whenever the broker tells the user it is still waiting.
struct ReenteringMessenger : testing::RecordingMessenger {
    void putMessage(const Message &message) override
    {
        RecordingMessenger::putMessage(message);
        if (message.number() == 120060 && nested == 0) nested = callValue(object(repositoryId, 1)) == -1 ? -1 : 1;
    }
    int nested = 0;
};

TEST(ConnectionTest, ARequestOnABusyConnectionIsRefused)
{
    PeerFixture fixture(scenario(valueRule("tcp", 4, R"(, "delay": 0.3)")), 100);
    ReenteringMessenger messenger;
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(messenger.nested, -1);
    EXPECT_TRUE(raised(120056));
    EXPECT_EQ(fixture.peer.requestsTo("Repo", 1).size(), 1u);
}

TEST(ConnectionTest, HostileRepliesEndInNumberedMessages)
{
    struct Case {
        const char *answer;
        std::uint32_t implementation;
        int reported;  // through the messenger, 0 for none
        int result;
        int raisedNumber;
        bool sequence = false;
    };
    const Case cases[] = {
        // a fragment longer than the bound, then the connection closes: refused, not lost
        {R"("garbage": "7fffffff0000", "close": true)", repositoryId, 0, -1, 120079},
        {R"("garbage": "80000010000000", "close": true)", repositoryId, 0, -1, 120063},
        {R"("resultsBytes": "80000004 7fffffff")", repositoryId, 0, 0, 120074, true},
        {R"("resultsBytes": "7ffffff0 00000001")", repositoryId, 0, 0, 120018, true},
        {R"("results": [["int", 1]], "pad": 5000)", datagramId, 120040, -1, 120014},
        {R"("garbage": "00")", datagramId, 120040, -1, 120014},
        {R"("results": [["int", 1]], "offset": 4000)", datagramId, 120040, 0, 0},
        // a record mark of 2 GB from a server that keeps the connection open
        {R"("garbage": "7fffffff0000")", repositoryId, 0, -1, 120079},
        // a message list that does not decode drops itself, not the result
        {R"("results": [["int", 1]], "messages": [[9, 10100, "no severity"]])", datagramId, 120040, 0, 0},
        {R"("results": [["int", 1]], "messages": [[9, 10100, "no severity"]])", repositoryId, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        PeerFixture fixture(scenario(std::string(R"({"iface": "Repo", "answer": {)") + c.answer + "}}"), 300);
        const OBID target = object(c.implementation, 1);
        EXPECT_EQ(c.sequence ? callIds(target) : callValue(target), c.result);
        if (c.raisedNumber) {
            EXPECT_TRUE(raised(c.raisedNumber));
        } else {
            EXPECT_TRUE(raisedNumbers().empty());
        }
        if (c.reported) {
            EXPECT_GE(fixture.messenger.times(c.reported), 1);
        }
        // An over-long reply is neither a lost connection nor sent again.
        if (c.raisedNumber == 120079) {
            EXPECT_FALSE(raised(120063));
            EXPECT_EQ(fixture.peer.requestsTo("Repo", 1).size(), 1u);
        }
    }
}

TEST(ConnectionTest, AnUndecodableTcpReplyDropsOnlyWhatItRaised)
{
    PeerFixture fixture(scenario(valueRule("tcp", 6, R"(, "before": "80000008 00000001 00000007")")));
    std::FILE *log = std::tmpfile();
    logSetStream(log);
    ExceptionHandler::current()->raise(WARNING, 10100) << "pending";
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    logSetStream(stderr);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{10100}));
    std::rewind(log);
    char text[4096] = {};
    const std::size_t read = std::fread(text, 1, sizeof text - 1, log);
    std::fclose(log);
    EXPECT_NE(std::string(text, read).find("120040"), std::string::npos);
}

// Over TCP a reply to another request comes with its message list; both are passed over, and
// neither is logged as a reply that did not decode.
TEST(ConnectionTest, AReplyToAnotherRequestIsPassedOverWithItsMessageList)
{
    PeerFixture fixture(scenario(valueRule("tcp", 5, R"(, "otherIdFirst": true, "info": ["working"])")));
    std::FILE *log = std::tmpfile();
    logSetStream(log);
    std::int32_t value = 0;
    ASSERT_EQ(callValue(object(repositoryId, 1), value), 0);
    logSetStream(stderr);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(raisedNumbers().empty());
    std::rewind(log);
    char text[4096] = {};
    const std::size_t read = std::fread(text, 1, sizeof text - 1, log);
    std::fclose(log);
    EXPECT_EQ(std::string(text, read).find("120040"), std::string::npos);
}

}  // namespace
}  // namespace pim
