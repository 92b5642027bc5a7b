/*
 * Runs the broker's requests against BrokerFixture's queue and core in place of a server. Some
 * tests compare encoded bodies with bytes in hex; others set the code the queue returns, or a
 * function that writes the reply record, then call invoke and look at the decoded arguments and
 * the raised messages. These settings must be made before invoke. Messages gather in the thread's
 * current ExceptionHandler, so a test that wants one call's alone has to clear it first. The local
 * call at the end decodes inputs on the serving side.
 */
#include "orb/calls/imagerequest.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_hostspecificrequest.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/orb_request.h"
#include "orb/services/filerequest.h"
#include "orb/services/nameservicerequest.h"
#include "orb/tests/brokerfixture.h"
#include "orb/transport/proberequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::BrokerFixture;
using testing::encodedBody;
using wire::hex;
using wire::raisedNumbers;

// Row 1 has index 7, so a request that sent the row number would show in the bytes and in
// lastMethod.
const MethodRow xRows[] = {{"_packObject()", 0, 0}, {"rename(String const & name)", 7, 0}};
const InterfaceDescriptor xDescriptor{"XInterface", "X", 2, xRows, {0, 0}};

// Serial 65538, host 10.0.0.1, time 0, class X, implementation 65537, user data 0.
const OBID target(65538, 0x0A000001, 0, "X", 65537, 0);

std::vector<std::string> raisedTexts()
{
    std::vector<std::string> texts;
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i) texts.emplace_back(handler->at(i).text().text());
    return texts;
}

class RequestTest : public ::testing::Test, public BrokerFixture {};

// Null arguments are encoded as an empty record: 80000000 has the top bit for the last fragment
// and length 0 below it, and the 4 before it counts the record's bytes.
TEST_F(RequestTest, AMethodCallWithoutArgumentsCarriesAnEmptyRecord)
{
    ORB_Request request(target, xDescriptor, 0, nullptr);
    EXPECT_EQ(encodedBody(request), hex("00000001"  // kind
                                        "00010002 0a000001 00000000 00000001 58000000 00010001 00000000"
                                        "00000000"  // method index
                                        "00000001 58000000"  // class name
                                        "00000004 80000000"));  // empty last fragment
}

TEST_F(RequestTest, BodiesOfTheOtherKinds)
{
    // The method index of a row, not the row number, goes on the wire.
    std::int32_t value = 5;
    ORB_IntArg argument(ORB_AbstractArgument::in, &value);
    ORB_AbstractArgument *vector[] = {&argument, nullptr};
    ORB_Args arguments(vector);
    ORB_Request rename(target, xDescriptor, 1, &arguments);
    EXPECT_EQ(encodedBody(rename), hex("00000001 00010002 0a000001 00000000 00000001 58000000 00010001 00000000"
                                       "00000007 00000001 58000000 00000008 80000004 00000005"));

    std::int32_t answer = -1;
    ORB_IntArg result(ORB_AbstractArgument::out, &answer);
    ORB_AbstractArgument *probeVector[] = {&result, nullptr};
    ORB_Args probeArguments(probeVector);
    // An out argument adds nothing to the request, so the record is empty although the vector is
    // not.
    ProbeRequest probe(nullptr, 0x01020304, probeArguments);
    EXPECT_EQ(encodedBody(probe), hex("00000005 01020304 00000004 80000000"));

    // The direction 0, a download, goes out as the word 2; the 3 is the only argument in the
    // record.
    FileRequest download(target, 0, 3);
    EXPECT_EQ(encodedBody(download), hex("00000002 00010002 0a000001 00000000 00000001 58000000 00010001 00000000"
                                         "00000002 00000008 80000004 00000003"));
}

// Counts its encodings; fails the stream when told to, as a required null object does.
class WatchedArgument : public ORB_AbstractArgument {
public:
    explicit WatchedArgument(bool missing) : ORB_AbstractArgument(in), missing_(missing) {}
    void encode(ORB_ostream &stream) override
    {
        ++encodings;
        // Returning here leaves the value unwritten; the error that checkRequiredObject set on the
        // stream tells the caller. The null name appears as '?' in the message.
        if (missing_ && checkRequiredObject(stream, ORB_object(), nullptr) == -1) return;
        stream << std::int32_t(1);
    }
    void decode(MemRecStream &) override {}
    void releaseValue() override {}

    int encodings = 0;

private:
    bool missing_;
};

// The arguments are encoded before the addressing fields are written, although they follow them on
// the wire, so a failure leaves nothing after the kind. Two messages come of it: 120039 for the
// missing object, then 120018.
TEST_F(RequestTest, AnArgumentThatFailsStopsTheVectorAndTheRequest)
{
    WatchedArgument missing(true), after(false);
    ORB_AbstractArgument *vector[] = {&missing, &after, nullptr};
    ORB_Args arguments(vector);
    ORB_Request request(target, xDescriptor, 1, &arguments);

    char buffer[256];
    DatagramStream message(buffer, sizeof buffer, ORB_streamBase::encode);
    message << request;
    EXPECT_EQ(missing.encodings, 1);
    EXPECT_EQ(after.encodings, 0);
    // The message holds the kind alone: no addressing fields, no argument bytes.
    EXPECT_EQ(message.position(), 4u);
    EXPECT_EQ(message.error(), ORB_streamBase::badData);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120039, 120018}));
    EXPECT_EQ(raisedTexts().front(), "The required object argument '?' is missing.");
}

TEST_F(RequestTest, RequiredObjectsAreCheckedByName)
{
    MemRecStream stream(ORB_streamBase::encode);
    const ORB_object object(OBID(1, 2, 3, "X", 0, 0));
    EXPECT_EQ(checkRequiredObject(stream, object, "owner"), 0);
    EXPECT_EQ(stream.error(), 0);
    EXPECT_EQ(checkRequiredObject(stream, ORB_object(), "owner"), -1);
    EXPECT_EQ(stream.error(), ORB_streamBase::badData);
    EXPECT_EQ(raisedTexts(), std::vector<std::string>{"The required object argument 'owner' is missing."});
}

// code is the result set in the queue, with 0 also taking the server away; messages are the
// expected numbers in the order raised.
struct FailureCase {
    const char *request;
    int code;
    std::vector<int> messages;
};

// A kind not listed becomes a probe. The requests work on the caller's arguments and state, so
// both have to outlive the request returned.
std::unique_ptr<AbstractRequest> makeRequest(const std::string &kind, ORB_Args &arguments, PackedObject &state)
{
    if (kind == "method") return std::make_unique<ORB_Request>(target, xDescriptor, 1, &arguments);
    if (kind == "host") return std::make_unique<ORB_HostSpecificRequest>(target, "beta", xDescriptor, 1, &arguments);
    if (kind == "image") return std::make_unique<ImageRequest>(target, xDescriptor, state);
    if (kind == "name") return std::make_unique<NameServiceRequest>("repository", "root", arguments);
    if (kind == "unknown name") return std::make_unique<NameServiceRequest>("nobody", "root", arguments);
    if (kind == "file") return std::make_unique<FileRequest>(target, 1, 0);
    // This address points to no ServerConnection; the probe cases hold only while nothing on the
    // failure path reads through it.
    return std::make_unique<ProbeRequest>(reinterpret_cast<ServerConnection *>(&arguments), 0, arguments);
}

TEST_F(RequestTest, FailureCodesBecomeMessagesThatNameTheCall)
{
    // Where two numbers stand, the first gives the cause and the second names the call: 120048 a
    // method, 120049 a host-specific one, 120050 an image, 120051 a name, 120053 a file, 120052 a
    // probe. Code 3 raises nothing, yet invoke still returns -1.
    const FailureCase cases[] = {
        {"method", 0, {120020, 120048}}, {"method", 1, {120056, 120048}},
        {"method", 2, {120057}},         {"method", 3, {}},
        {"method", 5, {120014}},         {"method", 6, {120063}},
        {"host", 0, {120020, 120049}},   {"host", 1, {120056, 120049}},
        {"image", 0, {120020, 120050}},  {"image", 2, {120057}},
        {"name", 1, {120056, 120051}},   {"unknown name", 4, {120020, 120051}},
        {"file", 0, {120020, 120053}},   {"file", 6, {120063}},
        {"probe", 1, {120056, 120052}},  {"probe", 6, {120063}},
    };
    for (const FailureCase &failure : cases) {
        SCOPED_TRACE(std::string(failure.request) + " " + std::to_string(failure.code));
        ExceptionHandler::current()->clear();
        core->hasServer = failure.code != 0;
        queue.code = failure.code;
        ORB_Args arguments;
        PackedObject state(ORB_streamBase::decode);
        std::unique_ptr<AbstractRequest> request = makeRequest(failure.request, arguments, state);
        EXPECT_EQ(request->invoke(0), -1);
        EXPECT_EQ(raisedNumbers(), failure.messages);
    }
}

TEST_F(RequestTest, FailureMessagesCarryTheImplementationHostAndTimeOut)
{
    // Nothing is cleared between the four calls, so their six texts stand in order: one for the
    // time-out, two for each request not sent and one for the missing reply.
    queue.code = RequestQueue::timedOut;
    ORB_Request(target, xDescriptor, 1, nullptr).invoke(0);
    queue.code = RequestQueue::notSent;
    // Both texts name beta, the host given to the request, and not the implementation's host
    // alpha.
    ORB_HostSpecificRequest(target, "beta", xDescriptor, 1, nullptr).invoke(0);
    FileRequest(target, 0, 0).invoke(0);
    core->knowsImplementation = false;
    queue.code = RequestQueue::noReply;
    ORB_Request(target, xDescriptor, 1, nullptr).invoke(0);
    EXPECT_EQ(raisedTexts(), (std::vector<std::string>{
                                 "No reply from repository on host alpha within 2500 milliseconds.",
                                 "The request could not be sent to repository on host beta.",
                                 "The call XInterface::rename(String const & name) on host beta failed.",
                                 "The request could not be sent to repository on host alpha.",
                                 "The download of file " + std::string(target.asString().text()) + " failed.",
                                 "No reply could be received from <unknown> on host <unknown>.",
                             }));
}

TEST_F(RequestTest, AHandledReplyDecodesResultsAndPassesTheServerMessagesOn)
{
    std::int32_t result = -1;
    String text;
    ORB_Sequence<std::int32_t> numbers;
    ORB_IntArg resultArgument(ORB_AbstractArgument::out, &result);
    ORB_StringArg textArgument(ORB_AbstractArgument::out, &text);
    ORB_IntSeqArg numbersArgument(ORB_AbstractArgument::out, &numbers);
    ORB_AbstractArgument *vector[] = {&resultArgument, &textArgument, &numbersArgument, nullptr};
    ORB_Args arguments(vector);
    // The reply has to hold the values in the order of the argument vector, as an out argument
    // decodes from where the one before it stopped.
    queue.results = [](MemRecStream &record) {
        const std::int32_t three[] = {1, 2, 3};
        record << std::int32_t(7) << String("seven") << ORB_Sequence<std::int32_t>(three, 3);
    };
    queue.serverMessage = 120040;

    ORB_Request request(target, xDescriptor, 1, &arguments);
    EXPECT_EQ(request.invoke(0), 0);
    EXPECT_EQ(result, 7);
    EXPECT_STREQ(text.text(), "seven");
    ASSERT_EQ(numbers.count(), 3);
    EXPECT_EQ(numbers.elementAt(2), 3);
    // The server's message ends up in the caller's handler, and the request's own one is left
    // empty.
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120040});
    EXPECT_EQ(request.privateHandler().count(), 0);
    EXPECT_EQ(core->lastMethod, 7);
}

// The reply holds one value for two arguments. The first is decoded, the second keeps its preset
// and 120018 is raised, but invoke still returns 0: a caller has to look at the messages to
// notice.
TEST_F(RequestTest, ResultsThatDoNotDecodeKeepThePresetAndAreReported)
{
    std::int32_t result = -1;
    String text = "preset";
    ORB_IntArg resultArgument(ORB_AbstractArgument::out, &result);
    ORB_StringArg textArgument(ORB_AbstractArgument::out, &text);
    ORB_AbstractArgument *vector[] = {&resultArgument, &textArgument, nullptr};
    ORB_Args arguments(vector);
    queue.results = [](MemRecStream &record) { record << std::int32_t(9); };

    EXPECT_EQ(ORB_Request(target, xDescriptor, 1, &arguments).invoke(0), 0);
    EXPECT_EQ(result, 9);
    EXPECT_STREQ(text.text(), "preset");
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120018});
}

TEST_F(RequestTest, OneWayRequestsReturnOnceSent)
{
    // The queue calls this function only to fill a reply, so running it fails the test; the 0 from
    // invoke means that the request was sent, not that it was carried out.
    queue.results = [](MemRecStream &) { ADD_FAILURE() << "a one-way request reads no reply"; };
    EXPECT_EQ(ORB_Request(target, xDescriptor, 1, nullptr).invoke(RequestQueue::oneWay), 0);
    EXPECT_EQ(queue.lastFlags, RequestQueue::oneWay);
    EXPECT_TRUE(raisedNumbers().empty());
}

// The three ways into a deferred call return -1 and raise 120017. The text names the RequestQueue
// function, so invokeDeferred shows up as sendDeferred and collectReply as collectDeferred.
TEST_F(RequestTest, DeferredCallsAreRefused)
{
    ORB_Request request(target, xDescriptor, 1, nullptr);
    EXPECT_EQ(request.invokeDeferred(0), -1);
    EXPECT_EQ(request.collectReply(), -1);
    EXPECT_EQ(RequestQueue::pollDeferred(&request), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120017, 120017, 120017}));
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), INTERNAL);
    EXPECT_EQ(raisedTexts(), (std::vector<std::string>{
                                 "Deferred requests are not supported (RequestQueue::sendDeferred).",
                                 "Deferred requests are not supported (RequestQueue::collectDeferred).",
                                 "Deferred requests are not supported (RequestQueue::pollDeferred).",
                             }));
}

TEST_F(RequestTest, WithoutAQueueNothingIsSent)
{
    core->setRequestQueue(nullptr);
    EXPECT_EQ(ORB_Request(target, xDescriptor, 1, nullptr).invoke(0), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120020, 120048}));
}

TEST_F(RequestTest, ResolveNameAsksTheImplementationsServer)
{
    queue.results = [](MemRecStream &record) { record << std::int32_t(0) << String("Corporate:xyz"); };
    // The old content shows that the call writes found in both cases: the name on success, an
    // empty string on failure.
    String found = "left over";
    EXPECT_EQ(resolveName("repository", "root", found), 0);
    EXPECT_STREQ(found.text(), "Corporate:xyz");
    EXPECT_STREQ(core->lastHost.text(), "alpha");
    EXPECT_EQ(core->lastMethod, 0);

    // No implementation of that name: no connection, the presets, and the call named.
    found = "left over";
    EXPECT_EQ(resolveName("nobody", "root", found), -1);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(raisedTexts(), (std::vector<std::string>{"No connection to a server could be found for the request.",
                                                       "The name 'root' could not be resolved by nobody."}));
}

// The request gets an object id of its own, with the implementation id of repository, but the body
// holds only kind 3 and the argument record, so that id does not travel.
TEST_F(RequestTest, NameRequestsAreAddressedToAGeneratedObjectOfTheImplementation)
{
    ORB_Args arguments;
    NameServiceRequest request("repository", "root", arguments);
    EXPECT_STREQ(request.requestId().className().text(), "NameRequest");
    EXPECT_EQ(request.requestId().implementationId(), 0x00020001u);
    EXPECT_EQ(encodedBody(request), hex("00000003 00000004 80000000"));
}

// invoke returns 0 for both statuses, as a refusal is a complete reply too; granted() tells them
// apart. With status 1 the address in the reply is not handed out, and dataAddress gives port 0
// and INADDR_ANY.
TEST_F(RequestTest, AFileTransferIsGrantedOnlyWithStatusZero)
{
    sockaddr_in granted{};
    granted.sin_family = AF_INET;
    granted.sin_port = htons(5000);
    granted.sin_addr.s_addr = htonl(0x7F000001);
    for (std::int32_t status : {1, 0}) {
        queue.results = [&](MemRecStream &record) { record << status << AddrDescriptor(granted); };
        FileRequest request(target, 1, 0);
        ASSERT_EQ(request.invoke(0), 0);
        EXPECT_EQ(core->lastMethod, FileRequest::upload);
        EXPECT_EQ(request.granted(), status == 0);
        const sockaddr_in address = request.dataAddress();
        EXPECT_EQ(ntohs(address.sin_port), status == 0 ? 5000 : 0);
        EXPECT_EQ(ntohl(address.sin_addr.s_addr), status == 0 ? 0x7F000001u : INADDR_ANY);
    }
}

}  // namespace
}  // namespace pim

namespace pim {
namespace {

class LocalCallTest : public ::testing::Test, public testing::BrokerFixture {};

TEST_F(LocalCallTest, ALocalCallDecodesItsInputsForALoadedObject)
{
    MemRecStream record(ORB_streamBase::decode);
    // The value is on the heap because the first argument list owns it, and the call that finds no
    // proxy releases it.
    std::int32_t *value = new std::int32_t(-1);
    ORB_IntArg input(ORB_AbstractArgument::in, value);
    ORB_AbstractArgument *vector[] = {&input, nullptr};
    ORB_Args arguments(vector, ORB_Args::ownsValues);

    // Without a proxy nothing is decoded and the owned value is released.
    EXPECT_EQ(prepareLocalCall(target, record, arguments), OBID::nil);
    EXPECT_EQ(input.value(), nullptr);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120015});
    ExceptionHandler::current()->clear();

    ORB_proxy *proxy = new ORB_proxy(xDescriptor, target);
    const ORB_object held(proxy);
    MemRecStream written(ORB_streamBase::encode);
    written << std::int32_t(31);
    written.endRecord();
    wire::load(record, wire::content(written));
    record.skipRecord();
    std::int32_t received = 0;
    input.setValue(&received);
    // This list does not own its values, as the input now points to a local variable.
    ORB_Args notOwning(vector);
    EXPECT_EQ(prepareLocalCall(target, record, notOwning), target);
    EXPECT_EQ(received, 31);

    // Inputs that are not there fail the call.
    MemRecStream empty(ORB_streamBase::decode);
    // This record is a last fragment of length 0, so there is no integer to decode: the call gives
    // nil and 120018 although the object is loaded.
    wire::load(empty, wire::hex("80000000"));
    empty.skipRecord();
    EXPECT_EQ(prepareLocalCall(target, empty, notOwning), OBID::nil);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120018});
    // The owning list made first still refers to this input, so it must not point to the local
    // variable when that list is destroyed.
    input.setValue(nullptr);
}

}  // namespace
}  // namespace pim
