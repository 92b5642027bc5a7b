// The generated service classes and the hand-written operations over them, against a request
// queue that records what the stubs send and answers per interface and method index.

#include "orb/broker.h"
#include "orb/brokerimplem.h"
#include "orb/brokerimplemserver.h"
#include "orb/brokerproxy.h"
#include "orb/calls/orb_request.h"
#include "orb/calls/packedobject.h"
#include "orb/dbserver.h"
#include "orb/heartbeatreceiver.h"
#include "orb/nameserver.h"
#include "orb/orbclient.h"
#include "orb/orbprocess.h"
#include "orb/services/clientcommandline.h"
#include "orb/services/serverrecord.h"
#include "orb/services/serverstatistics.h"
#include "orb/tests/brokerfixture.h"
#include "orb/tests/servicequeue.h"
#include "orb/wire/wellknownobid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::Answer;
using testing::BrokerFixture;
using testing::encodedBody;
using testing::obidBytes;
using testing::Sent;
using testing::ServiceQueue;
using wire::hex;
using wire::raisedNumbers;
using Bytes = std::vector<unsigned char>;

// Shared by all ids from idOf, which therefore differ only in class name and serial.
constexpr std::uint32_t serviceImplementation = 0x00020001;

// The same class name and serial give an equal id each time, so tests can compare a returned
// reference with one built here. The class name also matters: it decides which proxy a handle gets
// and what it can be narrowed to.
OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1000, className, serviceImplementation, 0);
}

// Puts a ServiceQueue in place of the broker's request queue. Calls made through any handle then
// end up in services.sent, and are answered from the answers queued under "Interface.index" or,
// without one, with services.defaultCode.
class ServiceTest : public ::testing::Test, public BrokerFixture {
protected:
    // Members are constructed before this body runs, so the queue is complete when its address is
    // handed over.
    ServiceTest() { core->setRequestQueue(&services); }

    ServiceQueue services;
};

// The recorded key names the interface that declares the method, not the class of the handle.
// host() on a Broker goes out as ORBProcess.1, and shutdown() on a DbServer as
// BrokerImplemServer.14, while BrokerProxy and NameServer have a shutdown() of their own with a
// different index.
TEST_F(ServiceTest, EveryStubSendsTheInterfaceThatDeclaresItsMethod)
{
    const Broker broker(idOf("Broker", 1));
    const BrokerProxy administration(idOf("BrokerProxy", 2));
    const NameServer nameServer(idOf("NameServer", 3));
    const DbServer database(idOf("DbServer", 4));
    broker->host();
    broker->proxy();
    administration->shutdown();
    // The base handle keeps the derived proxy, so this call is recorded as BrokerProxy.7 again and
    // not as BrokerImplemServer.14.
    BrokerImplemServer(ORB_object(administration))->shutdown();
    nameServer->shutdown();
    BrokerImplemServer(ORB_object(nameServer))->shutdown();
    database->shutdown();
    nameServer->pid();
    EXPECT_EQ(services.calls(),
              (std::vector<std::string>{"ORBProcess.1", "Broker.1", "BrokerProxy.7", "BrokerProxy.7", "NameServer.20",
                                        "NameServer.20", "BrokerImplemServer.14", "ORBProcess.2"}));
    EXPECT_TRUE(services.sent[0].arguments.empty());
    // No answer was queued, so each call got an accepted reply without results; that alone raises
    // nothing.
    EXPECT_TRUE(raisedNumbers().empty());
}

// Checks the argument bytes exactly. Integers take four bytes, high byte first; a string is its
// length, its characters and zero bytes up to the next multiple of four. "alpha" thus becomes
// 00000005 616c7068 61000000, and the 42 after it 0000002a.
TEST_F(ServiceTest, ArgumentsTravelInDeclarationOrder)
{
    const OBID object = idOf("Thing", 9);
    AddrDescriptor address;
    // address is an output only, so it adds nothing to the arguments expected below.
    Broker(idOf("Broker", 1))->getAddrFor(object, 4, "tcp", address);
    BrokerImplemServer(idOf("BrokerImplemServer", 2))->findClient("alpha", 42);
    // The stub is called directly because changeServerDefinition would also contact the brokers
    // and add requests to the list.
    NameServer(idOf("NameServer", 3))->changeServerDefinitionStub(5, 2, "srv", "shared", "tcp", "exe", "cmd", "Host");
    BrokerProxy(idOf("BrokerProxy", 4))->implementations(0);
    // Must stop the test on a mismatch, since the lines below index into sent.
    ASSERT_EQ(services.sent.size(), 4u);
    EXPECT_EQ(services.sent[0].arguments, wire::concat(obidBytes(object), hex("00000004 00000003 74637000")));
    EXPECT_EQ(services.sent[1].arguments, hex("00000005 616c7068 61000000 0000002a"));
    EXPECT_EQ(services.sent[2].arguments, hex("00000005 00000002 00000003 73727600 00000006 73686172 65640000"
                                              "00000003 74637000 00000003 65786500 00000003 636d6400"
                                              "00000004 486f7374"));
    // An int flag of 0 still takes its place.
    EXPECT_EQ(services.sent[3].arguments, hex("00000000"));
}

// A reply record holds the result first and the outputs after it, and the lambdas write in that
// order. For NameServer.16 the 0 becomes the return value and "gamma" replaces the old content of
// host.
TEST_F(ServiceTest, RepliesDecodeIntoResultAndOutputs)
{
    services.answer("NameServer.16", [](MemRecStream &record) { record << std::int32_t(0) << String("gamma"); });
    services.answer("NameServer.7", [](MemRecStream &record) {
        // fullId is kept as sent, not made from id and version.
        record << String("locks") << std::uint16_t(100) << std::uint16_t(1) << std::uint32_t(77) << std::int32_t(1)
               << String("tcp") << String("lockd") << String("-x") << String("HOST.Example") << std::int32_t(1);
    });
    const NameServer nameServer(idOf("NameServer", 3));
    String host("unchanged");
    EXPECT_EQ(nameServer->getObjectHost(idOf("Thing", 9), host), 0);
    EXPECT_EQ(host, "gamma");
    // 6553601 is 100 << 16 | 1, the value that id 100 and version 1 would combine to. The reply
    // carries 77 instead, so a recomputed fullId would be noticed.
    const ServerRecord record = nameServer->findServerDefinition(6553601);
    EXPECT_EQ(record.name, "locks");
    EXPECT_EQ(record.fullId, 77u);
    EXPECT_EQ(record.id, 100);
    EXPECT_EQ(record.policy, unsharedPolicy);
    // Decoding lowers the case of the host; it was sent as "HOST.Example".
    EXPECT_EQ(record.host, "host.example");
    EXPECT_EQ(record.lifeTime, temporaryLifeTime);
}

TEST_F(ServiceTest, OneWayCallsReturnOnceSent)
{
    // If the one-way stub read a reply, this 9 would come back from logMessage; it must return 0
    // instead.
    services.answer("BrokerProxy.11",
                    Answer{RequestQueue::done, [](MemRecStream &record) { record << std::int32_t(9); }});
    EXPECT_EQ(BrokerProxy(idOf("BrokerProxy", 4))->logMessage("hello"), 0);
    Broker(idOf("Broker", 1))->reportServerExit(3);
    ASSERT_EQ(services.sent.size(), 2u);
    EXPECT_EQ(services.sent[0].flags, RequestQueue::oneWay);
    EXPECT_EQ(services.sent[1].flags, RequestQueue::oneWay);
    EXPECT_EQ(services.sent[1].arguments, hex("00000003"));
    // port() needs a reply, so it is sent with flags 0. The default reply has no results, which
    // leaves the preset -1.
    EXPECT_EQ(BrokerImplemServer(idOf("BrokerImplemServer", 2))->port(), -1);
    EXPECT_EQ(services.sent[2].flags, 0);
}

// When a call fails, the stub returns the value its result was preset to, and that value depends
// on the method: -1 for pid(), 0 for requests(), sharedPolicy for policy(), a null handle for
// findMe().
TEST_F(ServiceTest, FailedCallsReturnTheirPresets)
{
    // Changing the default instead of queuing answers makes each call in this test fail, whatever
    // its index.
    services.defaultCode = RequestQueue::noConnection;
    const NameServer server(idOf("NameServer", 3));
    const BrokerImplem implementation(idOf("BrokerImplem", 5));
    EXPECT_EQ(server->host(), "");
    EXPECT_EQ(server->pid(), -1);
    EXPECT_EQ(server->clients().count(), 0);
    EXPECT_EQ(server->implemId(), 0u);
    EXPECT_EQ(server->upTime().seconds(), 0);
    EXPECT_EQ(server->requests(), 0);
    EXPECT_EQ(server->busyness(), 0.0);
    EXPECT_TRUE(server->findMe().isNull());
    EXPECT_EQ(implementation->fullId(), 0u);
    EXPECT_EQ(implementation->policy(), sharedPolicy);
    EXPECT_EQ(implementation->object(), OBID::nil);
    EXPECT_TRUE(server->serversFile().name().isEmpty());
    const ServerRecord record = server->findServerDefinition(6553601);
    EXPECT_EQ(record.fullId, 0u);
    EXPECT_EQ(record.lifeTime, persistentLifeTime);
    EXPECT_EQ(server->defineServer("n", 1, 0, "tcp", "e", "c", "h", temporaryLifeTime), 0u);
    EXPECT_EQ(BrokerProxy(idOf("BrokerProxy", 4))->logMessage("x"), 0);
    // A 0 or an empty string may also be a genuine result, so the raised exception is what tells a
    // caller that the call failed.
    EXPECT_FALSE(raisedNumbers().empty());
}

// Narrowing is decided from the class name in the id, without a request. A handle converts to the
// interfaces its class derives from; otherwise the result is a null handle and no exception is
// raised, so callers have to test isNull().
TEST_F(ServiceTest, NarrowingGoesUpTheChainOnly)
{
    const ORB_object broker(idOf("Broker", 1));
    EXPECT_FALSE(BrokerImplemServer(broker).isNull());
    EXPECT_FALSE(ORBProcess(broker).isNull());
    EXPECT_TRUE(NameServer(broker).isNull());
    const ORB_object database(idOf("DbServer", 4));
    EXPECT_FALSE(HeartBeatReceiver(database).isNull());
    EXPECT_FALSE(BrokerImplemServer(database).isNull());
    // DbServer derives from BrokerImplemServer, but an object whose id says BrokerImplemServer is
    // not a DbServer.
    EXPECT_TRUE(DbServer(ORB_object(idOf("BrokerImplemServer", 6))).isNull());
    // A handle of the base interface made for a derived object keeps the derived proxy.
    EXPECT_EQ(BrokerImplemServer(idOf("DbServer", 4)).proxy()->typeInfo(), typeid(DbServer_proxy));
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_TRUE(services.sent.empty());
}

// Returns the names in the order of the list below and leaves out those not found. A section with
// a name outside the list would go unnoticed.
std::vector<std::string> sectionNames(PackedObject &state)
{
    std::vector<std::string> names;
    MemRecStream read(ORB_streamBase::decode);
    wire::load(read, wire::content(state));
    for (const char *name : {"ORBProcess", "HeartBeatReceiver", "BrokerImplemServer", "DbServer"})
        if (read.findSection(name)) names.emplace_back(name);
    return names;
}

// Each class in the chain packs its own state as a separate named section, so unpacking can tell
// exactly which class's part is absent.
TEST_F(ServiceTest, ADatabaseServerStateIsFourRecords)
{
    const DbServer database(idOf("DbServer", 4));
    PackedObject state(ORB_streamBase::encode);
    database.proxy()->pack(state);
    EXPECT_EQ(sectionNames(state),
              (std::vector<std::string>{"ORBProcess", "HeartBeatReceiver", "BrokerImplemServer", "DbServer"}));
    EXPECT_TRUE(raisedNumbers().empty());

    // A state without the last record: the loaded proxy says which section is missing.
    PackedObject shorter(ORB_streamBase::encode);
    // This proxy knows nothing of DbServer and so packs no section for it.
    BrokerImplemServer(idOf("BrokerImplemServer", 8)).proxy()->pack(shorter);
    PackedObject read(ORB_streamBase::decode);
    wire::load(read, wire::content(shorter));
    database.proxy()->unpack(read);
    // The missing section is reported once, and no other exception comes with it.
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120026});
}

// Its values differ from the stub presets, -1 for pid() and an empty host(), so a call that went
// to the queue by mistake cannot pass for a local answer.
class LocalProcess : public ORBProcess_interface {
public:
    String host() override { return "here"; }
    std::int32_t pid() override { return 4711; }
    String owner() override { return "me"; }
};

TEST_F(ServiceTest, AnAttachedImplementationAnswersWithoutRequests)
{
    const ORBProcess process(idOf("ORBProcess", 10));
    process.proxy()->setLocalObject(new LocalProcess);
    // Attaching the object does not by itself change the stored state; load() then reports loaded,
    // still without sending a request.
    EXPECT_EQ(process.proxy()->storedState(), ORB_proxy::askProxy);
    EXPECT_EQ(process.proxy()->load(), ORB_proxy::loaded);
    EXPECT_EQ(process->pid(), 4711);
    EXPECT_EQ(process->host(), "here");
    EXPECT_TRUE(services.sent.empty());
}

// logFileContents() repeats BrokerProxy.9 and joins the pieces without a separator. The empty
// piece is the end mark and costs a request of its own, so three pieces take four calls.
TEST_F(ServiceTest, TheLogArrivesInPiecesUntilAnEmptyOne)
{
    for (const char *piece : {"one ", "two ", "three", ""})
        services.answer("BrokerProxy.9", [piece](MemRecStream &record) { record << String(piece); });
    EXPECT_EQ(BrokerProxy(idOf("BrokerProxy", 4))->logFileContents(), "one two three");
    EXPECT_EQ(services.sent.size(), 4u);
}

// An object reference in a reply: the OBID and, for an object, its nested state (here none).
void answerObject(MemRecStream &record, const OBID &id)
{
    record << id;
    // A nil reference is complete with its id alone; the zero word follows only a real one.
    if (!(id == OBID::nil)) record << std::int32_t(0);
}

// findServer fetches the server list with BrokerImplem.2 and then asks the servers in list order.
// A null client is looked up with BrokerImplemServer.9, a real one with BrokerImplemServer.10.
TEST_F(ServiceTest, FindServerStopsAtTheFirstServerThatKnowsTheClient)
{
    const OBID first = idOf("BrokerImplemServer", 21), second = idOf("BrokerImplemServer", 22),
               third = idOf("BrokerImplemServer", 23);
    services.answer("BrokerImplem.2",
                    [&](MemRecStream &record) { record << std::int32_t(3) << first << second << third; });
    // Answers under one key are used in the order queued: the first server returns nil, the second
    // a client. The third must not be asked, so the expected calls hold index 9 only twice.
    services.answer("BrokerImplemServer.9", [](MemRecStream &record) { answerObject(record, OBID::nil); });
    services.answer("BrokerImplemServer.9", [](MemRecStream &record) { answerObject(record, idOf("ORBClient", 30)); });
    const BrokerImplem implementation(idOf("BrokerImplem", 5));
    const BrokerImplemServer found = implementation->findServer(ORBClient());
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.proxy()->id(), second);
    EXPECT_EQ(services.calls(),
              (std::vector<std::string>{"BrokerImplem.2", "BrokerImplemServer.9", "BrokerImplemServer.9"}));

    // With a client, each server is asked for the client's host and process id.
    services.sent.clear();
    services.answer("BrokerImplem.2", [&](MemRecStream &record) { record << std::int32_t(1) << first; });
    services.answer("ORBProcess.2", [](MemRecStream &record) { record << std::int32_t(77); });
    services.answer("ORBProcess.1", [](MemRecStream &record) { record << String("delta"); });
    // The only server has no answer queued for index 10, so it yields no client, and a search that
    // runs out of servers gives a null handle.
    EXPECT_TRUE(implementation->findServer(ORBClient(idOf("ORBClient", 31))).isNull());
    EXPECT_EQ(services.sent.back().interface + "." + std::to_string(services.sent.back().index),
              "BrokerImplemServer.10");
    // "delta" with its padding, then 77 as 0000004d: the host goes before the process id.
    EXPECT_EQ(services.sent.back().arguments, hex("00000005 64656c74 61000000 0000004d"));
    EXPECT_TRUE(raisedNumbers().empty());
}

// Queues one broker list: the count, then ids with serials from 40 upward. The lambda takes count
// by value because it runs after this function has returned.
void answerBrokers(ServiceQueue &services, int count)
{
    services.answer("NameServer.2", [count](MemRecStream &record) {
        record << std::int32_t(count);
        for (int i = 0; i < count; ++i) record << idOf("BrokerProxy", 40 + i);
    });
}

// The name server is changed first through NameServer.11. Only if it accepts is the broker list
// fetched and BrokerProxy.4 sent to each broker with the combined id, here 5 << 16 | 2.
TEST_F(ServiceTest, ChangingADefinitionTellsEveryBroker)
{
    services.answer("NameServer.11", [](MemRecStream &record) { record << std::int32_t(0); });
    answerBrokers(services, 3);
    const auto refused = [](MemRecStream &record) { record << std::int32_t(-1); };
    // The single refusal meets the first broker told. The count of three below shows that the loop
    // goes on after it, while the caller still gets -1.
    services.answer("BrokerProxy.4", Answer{RequestQueue::done, refused, 120036});
    const NameServer nameServer(idOf("NameServer", 3));
    EXPECT_EQ(nameServer->changeServerDefinition(5, 2, "srv", "shared", "tcp", "exe", "", "h"), -1);
    int told = 0;
    for (const Sent &one : services.sent)
        if (one.interface == "BrokerProxy" && one.index == 4) {
            EXPECT_EQ(one.arguments, hex("00050002"));  // 327682
            ++told;
        }
    EXPECT_EQ(told, 3);

    // A refused change tells no broker.
    ExceptionHandler::current()->clear();
    services.sent.clear();
    services.answer("NameServer.11", [](MemRecStream &record) { record << std::int32_t(-1); });
    EXPECT_EQ(nameServer->changeServerDefinition(5, 2, "srv", "shared", "tcp", "exe", "", "h"), -1);
    // Even the broker list is not requested after the refusal.
    EXPECT_EQ(services.calls(), std::vector<std::string>{"NameServer.11"});
}

// Below id 1000 the brokers must agree before the definition is removed. Here the first accepts
// and the second refuses, so NameServer.12 is never sent and the definition stays. ORBProcess.1 is
// called only to name the refusing broker's host in the message.
TEST_F(ServiceTest, RemovingADefinitionAsksTheBrokersOnlyBelowOneThousand)
{
    const NameServer nameServer(idOf("NameServer", 3));
    answerBrokers(services, 2);
    services.answer("BrokerProxy.3", [](MemRecStream &record) { record << std::int32_t(0); });
    const auto refused = [](MemRecStream &record) { record << std::int32_t(-1); };
    services.answer("BrokerProxy.3", Answer{RequestQueue::done, refused, 120036});
    services.answer("ORBProcess.1", [](MemRecStream &record) { record << String("epsilon"); });
    EXPECT_EQ(nameServer->removeServerDefinition(999u << 16 | 3), -1);
    EXPECT_EQ(services.calls(),
              (std::vector<std::string>{"NameServer.2", "BrokerProxy.3", "BrokerProxy.3", "ORBProcess.1"}));
    ExceptionHandler *handler = ExceptionHandler::current();
    ASSERT_GE(handler->count(), 1);
    // Looks at the last exception because the refusal itself may have raised others before it.
    EXPECT_EQ(handler->at(handler->count() - 1).number(), 120073);
    EXPECT_EQ(std::string(handler->at(handler->count() - 1).text().text()),
              "Implementation 999.3 cannot be removed: the broker on host epsilon refused.");

    handler->clear();
    services.sent.clear();
    services.answer("NameServer.12", [](MemRecStream &record) { record << std::int32_t(0); });
    // The limit applies to the id in the upper 16 bits: 1000 goes straight to the name server,
    // whereas 999 above did not.
    EXPECT_EQ(nameServer->removeServerDefinition(1000u << 16 | 3), 0);
    EXPECT_EQ(services.calls(), std::vector<std::string>{"NameServer.12"});
}

// implementation() works in three steps: get the server's host, ask the name server for the broker
// on that host, then get the server's implementation id. If the id cannot be had, it returns a
// null handle without asking the broker.
TEST_F(ServiceTest, TheImplementationOfAServerAsksNoBrokerAfterAFailedId)
{
    const BrokerImplemServer server(idOf("BrokerImplemServer", 2));
    services.answer("ORBProcess.1", [](MemRecStream &record) { record << String("zeta"); });
    services.answer("NameServer.19", [](MemRecStream &record) { record << idOf("BrokerProxy", 40); });
    services.answer("BrokerImplemServer.3", Answer{RequestQueue::noConnection, nullptr, 0});
    EXPECT_TRUE(server->implementation().isNull());
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"ORBProcess.1", "NameServer.19", "BrokerImplemServer.3"}));
    // The server handle holds no reference to a name server, so the request has to go to the
    // well-known id.
    EXPECT_EQ(services.sent[1].target.asString(), String(WellKnownOBID::nameServer));

    // Without a broker for the host neither is asked further.
    ExceptionHandler::current()->clear();
    services.sent.clear();
    // ORBProcess.1 has no answer left this time and gets the default reply; the lookup still goes
    // on to the name server, and the nil broker ends it.
    services.answer("NameServer.19", [](MemRecStream &record) { record << OBID::nil; });
    EXPECT_TRUE(server->implementation().isNull());
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"ORBProcess.1", "NameServer.19"}));
}

// The constructor combines id and version, 5 << 16 | 2 = 327682, while set() splits the same
// number back into 5 and 2. Both lower the case of the host, so records can be compared by host
// however it was typed.
TEST(ServerRecordTest, HostsAreKeptInLowerCase)
{
    const ServerRecord made("srv", 5, 2, brokerPolicy, "tcp", "exe", "cmd", "MixedCase.Host", temporaryLifeTime);
    EXPECT_EQ(made.fullId, 327682u);
    EXPECT_EQ(made.host, "mixedcase.host");
    ServerRecord set;
    EXPECT_EQ(set.set("srv", 327682, sharedPolicy, "tcp", "exe", "cmd", "UPPER", persistentLifeTime), 0);
    EXPECT_EQ(set.id, 5);
    EXPECT_EQ(set.version, 2);
    EXPECT_EQ(set.host, "upper");
}

// Arguments are joined with one blank, and only those containing a blank are quoted. A count of
// zero gives an empty string, whatever the array holds.
TEST(ClientCommandLineTest, ArgumentsWithBlanksAreQuoted)
{
    const char *arguments[] = {"-b", "gui", "my file.tcl"};
    EXPECT_EQ(clientCommandLine(3, arguments), "-b gui \"my file.tcl\"");
    EXPECT_EQ(clientCommandLine(0, arguments), "");
}

// Equality and hash have to go by the characters of the strings, not their buffers; otherwise
// equal processes would be treated as different keys.
TEST(ORBProcessInfoTest, EqualValuesInSeparateBuffersAreEqualAndHashAlike)
{
    ORBProcessInfo one{7, String("host"), String("user")};
    // Concatenation builds new strings, so these do not share a buffer with those of one.
    ORBProcessInfo other{7, String("ho") + "st", String("us") + "er"};
    EXPECT_TRUE(one == other);
    EXPECT_EQ(one.hash(), other.hash());
    other.number = 8;
    EXPECT_FALSE(one == other);
    // Restored so that the next comparison differs in second alone.
    other.number = 7;
    other.second = "else";
    EXPECT_FALSE(one == other);
}

}  // namespace
}  // namespace pim
