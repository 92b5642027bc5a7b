#pragma once

// A broker without servers for the tests of requests and proxies: an administration that
// knows one implementation and hands out a stand-in connection (it is an ORB_admin, so that
// what asks the administration for the name server or the broker finds this one), and a request queue that plays the
// server by answering with a scripted code and, for a handled reply, scripted results.

#include "orb/admin/orb_admin.h"
#include "orb/calls/abstractrequest.h"
#include "orb/tests/wirefixture.h"
#include "orb/transport/requestqueue.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pim::testing {

class FakeCore : public ORB_admin {
public:
    FakeCore() { setRequestQueue(nullptr); }

    ServerConnection *connectionFor(const OBID &, int method, const String &host) override
    {
        lastMethod = method;
        lastHost = host;
        // Requests only hand the connection on; the queue below never looks inside it.
        return hasServer ? reinterpret_cast<ServerConnection *>(&connectionStandIn) : nullptr;
    }
    bool implementationOf(const OBID &, ImplementationFacts &facts) override
    {
        facts = implementation;
        return knowsImplementation;
    }
    bool implementationByName(const String &name, ImplementationFacts &facts) override
    {
        facts = implementation;
        return knowsImplementation && name == implementation.name;
    }
    bool implementationOfConnection(ServerConnection *, ImplementationFacts &facts) override
    {
        facts = implementation;
        return knowsImplementation;
    }

    bool hasServer = true;
    bool knowsImplementation = true;
    ImplementationFacts implementation{0x00020001u, "repository", "alpha", 2500};
    int lastMethod = -1;
    String lastHost;

private:
    int connectionStandIn = 0;
};

class ScriptedQueue : public RequestQueue {
public:
    using Results = std::function<void(MemRecStream &)>;

    int send(AbstractRequest *request, int flags) override
    {
        ++sends;
        lastFlags = flags;
        if (request->prepare() == -1) return notSent;
        if (!request->locateConnection()) return noConnection;
        if (code == done && results && !(flags & oneWay)) deliver(*request);
        return code;
    }

    // The reply's results record reaches the request as a connection hands it on, with the
    // request's handler current; `serverMessage` plays a message the server sent along.
    void deliver(AbstractRequest &request)
    {
        MemRecStream record(ORB_streamBase::encode);
        results(record);
        record.endRecord();
        DatagramStream out(buffer_, sizeof buffer_, ORB_streamBase::encode);
        record.writeTo(out);
        DatagramStream in(buffer_, out.position(), ORB_streamBase::decode);
        ExceptionHandler *previous = request.installHandler();
        in >> request;
        if (serverMessage) ExceptionHandler::current()->raise(WARNING, serverMessage);
        ExceptionHandler::setCurrent(previous);
    }

    int code = done;
    Results results;
    int serverMessage = 0;
    int sends = 0;
    int lastFlags = -1;

private:
    char buffer_[4096];
};

// Installs a fresh core with the scripted queue for one test, and takes both away after it,
// together with every proxy the test left.
struct BrokerFixture : wire::ClearMessages {
    BrokerFixture()
    {
        auto made = std::make_unique<FakeCore>();
        core = made.get();
        ORB_core::install(std::move(made));
        core->setRequestQueue(&queue);
    }
    ~BrokerFixture() { ORB_core::install(nullptr); }

    ScriptedQueue queue;
    FakeCore *core;
};

// What a request writes into a message after the fields the connection writes: the kind and
// the body.
inline std::vector<unsigned char> encodedBody(AbstractRequest &request)
{
    char buffer[4096];
    DatagramStream stream(buffer, sizeof buffer, ORB_streamBase::encode);
    stream << request;
    EXPECT_EQ(stream.error(), 0);
    return {buffer, buffer + stream.position()};
}

}  // namespace pim::testing
