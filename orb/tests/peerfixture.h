#pragma once

// The test peer (tests/peer/orbpeer.py) from C++: it is started with a scenario, names its
// loopback ports on its first line, logs every request it receives as one JSON line, and stops
// when its standard input closes. PeerFixture opens the broker against it.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "foundation/configuration/q5environment.h"
#include "orb/admin/orb_open.h"
#include "orb/tests/wirefixture.h"
#include "orb/transport/orblog.h"
#include "orb/transport/tcp_serverconnection.h"
#include "orb/transport/udp_serverconnection.h"
#include "tests/peer/peerprocess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace pim::testing {

// One request as the peer logged it: the JSON line, with a few fields picked out.
struct LoggedRequest {
    std::string line;

    // The text after "key": up to the next comma or closing brace, quotes removed.
    std::string field(const std::string &key) const
    {
        const std::string marker = "\"" + key + "\": ";
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) return {};
        std::size_t start = at + marker.size();
        if (line[start] == '"') {
            const std::size_t end = line.find('"', start + 1);
            return line.substr(start + 1, end - start - 1);
        }
        const std::size_t end = line.find_first_of(",}", start);
        return line.substr(start, end - start);
    }
    int number(const std::string &key) const { return std::atoi(field(key).c_str()); }
    std::string iface() const { return field("iface"); }
    // Request kind 1 to a method of an interface.
    bool is(const std::string &interface, int method) const
    {
        return number("kind") == 1 && iface() == interface && number("method") == method;
    }
    // The kinds of the deltas sent with the request, in order.
    std::vector<int> deltaKinds() const
    {
        std::vector<int> kinds;
        const std::size_t start = line.find("\"deltas\": [");
        const std::size_t end = line.find("\"kind\": ", start);
        for (std::size_t at = line.find("}, ", start); at < end; at = line.find("}, ", at + 1))
            kinds.push_back(std::atoi(line.c_str() + at + 3));
        return kinds;
    }
};

// The XDR string of a text as the peer logs argument bytes: hexadecimal digits.
inline std::string xdrString(const std::string &text)
{
    char length[9];
    std::snprintf(length, sizeof length, "%08zx", text.size());
    std::string hexText = length;
    for (unsigned char c : text) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hexText += digits;
    }
    for (std::size_t pad = text.size(); pad % 4; ++pad) hexText += "00";
    return hexText;
}

class OrbPeer {
public:
    explicit OrbPeer(const std::string &scenario)
        : scenarioPath_(writeScenario(scenario)), logPath_(scenarioPath_ + ".log"),
          process_(PIM_PEER, {scenarioPath_, "--log=" + logPath_, "--limit=600"}), brokerPort(process_.brokerPort),
          udpPort(process_.udpPort), tcpPort(process_.tcpPort)
    {
        if (!process_.started()) ADD_FAILURE() << "the peer did not name its ports: " << process_.firstLine;
    }
    OrbPeer(const OrbPeer &) = delete;
    OrbPeer &operator=(const OrbPeer &) = delete;
    ~OrbPeer()
    {
        std::remove(scenarioPath_.c_str());
        std::remove(logPath_.c_str());
    }

    // Every request received so far, oldest first.
    std::vector<LoggedRequest> requests() const
    {
        std::vector<LoggedRequest> all;
        std::ifstream in(logPath_);
        for (std::string line; std::getline(in, line);) all.push_back({line});
        return all;
    }
    // The requests to one method of an interface.
    std::vector<LoggedRequest> requestsTo(const std::string &interface, int method) const
    {
        std::vector<LoggedRequest> found;
        for (const LoggedRequest &request : requests())
            if (request.is(interface, method)) found.push_back(request);
        return found;
    }

private:
    static std::string writeScenario(const std::string &scenario)
    {
        char path[] = "/tmp/orbpeer-scenario-XXXXXX";
        close(mkstemp(path));
        std::ofstream(path) << scenario;
        return path;
    }

    std::string scenarioPath_;
    std::string logPath_;
    PeerProcess process_;  // stopped before the files go

public:
    const int brokerPort;
    const int udpPort;
    const int tcpPort;
};

// Collects what the broker reports through the messenger instead of raising it.
// A test may act on a report as it comes (onReport), to drive a peer by events instead of time.
class RecordingMessenger : public Messenger {
public:
    void putMessage(const Message &message) override { record(message.number()); }
    void putWarning(const Message &message) override { record(message.number()); }
    void putError(const Message &message) override { record(message.number()); }
    void putFatal(const Message &message) override { record(message.number()); }
    int times(int number) const { return int(std::count(reported.begin(), reported.end(), number)); }

    std::vector<int> reported;
    std::function<void(int)> onReport;

private:
    void record(int number)
    {
        reported.push_back(number);
        if (onReport) onReport(number);
    }
};

inline void setVariable(const char *name, const std::string &value)
{
    Q5Environment::current()->set(name, value.c_str(), Q5Var::PW);
}

inline void unsetVariable(const char *name)
{
    Q5Environment *environment = Q5Environment::current();
    const String key = Q5Environment::normalName(name);
    const int slot = environment->findSlot(&key);
    if (environment->elementAt(slot)) environment->removeAt(slot, 2);
}

// The broker opened against a peer, with a short re-send period, and the program's arguments
// "pim", "my file.tcl", "-b". The time-out of implementations on the host "127.0.0.1" (give the
// servers of a scenario that fixed host) is short; every other call, the broker's included,
// has 10 s, so that a slow peer on a busy machine is still in time.
struct PeerFixture : wire::ClearMessages {
    static constexpr long period = 100;
    static constexpr const char *serverHost = "127.0.0.1";

    explicit PeerFixture(const std::string &scenario, long serverTimeoutMilliseconds = 600) : peer(scenario)
    {
        orb_close();
        setVariable("Q5_brokerport", std::to_string(peer.brokerPort));
        setVariable("Q5_orb_timeout", "10000");
        setVariable((std::string("Q5_orb_timeout__") + serverHost).c_str(), std::to_string(serverTimeoutMilliseconds));
        udp_ServerConnection::setResendPeriod(period);
        int argc = 3;
        char *argv[] = {const_cast<char *>("pim"), const_cast<char *>("my file.tcl"), const_cast<char *>("-b"),
                        nullptr};
        EXPECT_EQ(orb_open(argc, argv), 0);
    }
    ~PeerFixture()
    {
        orb_close();
        udp_ServerConnection::setResendPeriod(10000);
    }

    OrbPeer peer;
    RecordingMessenger messenger;
};

}  // namespace pim::testing
