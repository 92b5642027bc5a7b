#pragma once

// The client context against the test peer: a small repository (the corporate ACME with the
// project billing, two configurations, a phase and a system, each with versions) whose
// corporate the name service of the implementation "ACME" names, a user with roles, and what a
// test adds to the scenario's "context" and "services". The requests the context made are read
// back from the peer's log as "Interface.method" ("name service" for the corporate's look-up),
// the broker's own traffic and the loads of states left out.

#include "foundation/messages/exceptionhandler.h"
#include "orb/tests/peerfixture.h"
#include "repository/context/clientcontext.h"
#include "repository/model/cachedstate.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace pim::testing {

inline std::string contextScenario(const std::string &context = "", const std::string &more = "")
{
    return R"({"implementations": [{"id": 196609, "name": "ACME", "protocol": "tcp", "policy": 0, "host": "127.0.0.1"}],
  "repository": {"implementation": 196609, "corporate": {"name": "ACME", "projects": [{"name": "billing",
    "configs": [{"name": "cfg", "versions": [{"number": "1"}, {"number": "2"}]}, {"name": "a:b", "versions": [{"number": "3"}]}],
    "phases": [{"name": "ph", "type": "Analysis", "versions": [{"number": "1"}, {"number": "2"}],
      "systems": [{"name": "ledger", "type": "Sub", "versions": [{"number": "1"}, {"number": "2"}]}]}]}]}},
  "context": {"user": "ann", "roles": {"ACME": ["admin", "guest", "ann"], "billing": ["dev"]},
    "effective": {"ACME": ["guest"]}, "fileVersions": [{"name": "a/b", "type": "cad"}])" +
           (context.empty() ? "" : ", " + context) + "}" + (more.empty() ? "" : ", " + more) + "}";
}

struct ContextFixture : ::testing::Test {
    explicit ContextFixture(const std::string &context = "", const std::string &more = "")
        : fixture(contextScenario(context, more))
    {
        // Roles a test before published for the corporate and the project.
        unsetVariable("Q5_corproles__ACME");
        unsetVariable("Q5_projroles__billing");
    }
    ~ContextFixture() override { releaseCachedStates(); }

    // The calls the context made, in order.
    std::vector<std::string> calls() const
    {
        static const std::set<std::string> broker = {"Broker",    "BrokerProxy", "BrokerImplem", "BrokerImplemServer",
                                                     "ORBClient", "NameServer"};
        std::vector<std::string> made;
        for (const LoggedRequest &request : fixture.peer.requests()) {
            if (request.number("kind") == 3) made.push_back("name service");
            if (request.number("kind") != 1 || request.number("method") == 0 || broker.count(request.iface())) continue;
            made.push_back(request.iface() + "." + std::to_string(request.number("method")));
        }
        return made;
    }
    std::vector<LoggedRequest> requestsTo(const std::string &interface, int method) const
    {
        return fixture.peer.requestsTo(interface, method);
    }

    PeerFixture fixture;
};

// The texts of the pending messages, oldest first.
inline std::vector<std::string> raisedTexts()
{
    std::vector<std::string> texts;
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i) texts.emplace_back(handler->at(i).text().view());
    return texts;
}

// The temporary files of this process in the system's temporary directory.
inline int temporaryFilesOfThisProcess()
{
    char marker[16];
    std::snprintf(marker, sizeof marker, "%08x_", static_cast<unsigned>(getpid()));
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().find(marker) != std::string::npos) ++count;
    return count;
}

inline std::string settingValue(const char *name)
{
    const Q5Var *setting = Q5Environment::current()->find(String(name));
    return setting ? std::string(setting->value().view()) : std::string("(none)");
}

}  // namespace pim::testing
