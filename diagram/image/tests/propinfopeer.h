#pragma once

// The repository's test peer for the diagram images and property information: a scenario with
// one graph diagram ("orders", serial 100) of project 3, its properties and a property item
// reference, a second graph to read from, items, a work item and its item properties; and the
// identities of those objects as the client sees them.

#include "orb/tests/peerfixture.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <string>

namespace pim::testing {

constexpr std::uint32_t peerRepository = 0x00030001;

inline OBID peerId(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 0, className, peerRepository, 0);
}

inline const char *const peerImplementations = R"(
  "implementations": [
    {"id": 131073, "name": "NameServer", "protocol": "udp"},
    {"id": 196609, "name": "repository", "protocol": "tcp", "host": "127.0.0.1", "flags": 1}
  ])";

// The scenario with `rules` (a JSON list's contents) consulted first.
inline std::string propertyScenario(const std::string &rules = "")
{
    return std::string("{") + peerImplementations + R"(, "rules": [)" + rules + R"(],
  "repository": {
    "implementation": 196609,
    "corporate": {"name": "ACME", "projects": [{"name": "billing"}]},
    "items": [{"serial": 500, "name": "Order", "type": "class"},
              {"serial": 501, "name": "billing", "type": "module"}],
    "diagrams": [
      {"serial": 100, "name": "orders", "project": 3, "file": {"serial": 101, "name": "orders", "item": 500},
       "properties": [{"serial": 110, "name": "A", "value": "1"}, {"serial": 111, "name": "B", "value": "Order Line"},
                      {"serial": 112, "name": "C", "value": "3"}],
       "propertyItemRefs": [{"serial": 120, "property": 111, "type": "class", "scope": "scopeSystem",
                             "begin": 0, "length": 5, "spacedName": "Order", "item": 500, "qualItem": 501}]},
      {"serial": 200, "name": "invoices", "project": 3, "file": {"serial": 201, "name": "invoices"},
       "properties": [{"serial": 210, "name": "author", "value": "bob"}]}],
    "workItems": [{"serial": 600, "item": 500, "owner": 100, "scope": 3,
                   "properties": [{"serial": 610, "name": "stereotype", "value": "entity"}]}],
    "itemProperties": [{"serial": 700, "workItem": 600}]
  }})";
}

// The broker against the peer of the scenario (the property scenario with the rules); the cached
// states go before the broker does.
struct PropertyPeer : PeerFixture {
    struct Scenario {
        std::string text;
    };
    explicit PropertyPeer(const std::string &rules = "") : PropertyPeer(Scenario{propertyScenario(rules)}) {}
    explicit PropertyPeer(const Scenario &scenario) : PeerFixture(scenario.text, 10000) {}
    ~PropertyPeer() { releaseCachedStates(); }

    // The records the peer decoded from the saves, oldest first.
    std::vector<std::string> decoded(const char *interface, int method) const
    {
        return logged("decoded", interface, method);
    }
    // The records of the peer's lines of a kind about the requests to a method, oldest first.
    std::vector<std::string> logged(const char *kind, const char *interface, int method) const
    {
        std::vector<std::string> found;
        for (const LoggedRequest &line : peer.requests())
            if (line.field("kind") == kind && line.iface() == interface && line.number("method") == method)
                found.push_back(line.field("records"));
        return found;
    }

    std::size_t sent(const char *interface, int method) const { return peer.requestsTo(interface, method).size(); }
};

}  // namespace pim::testing
