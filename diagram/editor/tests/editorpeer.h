#pragma once

// A kind's area against the repository's test peer: diagram 100 ("orders") holds the parts
// given, diagram 200 ("invoices") another diagram to read in. The saves are read back as the
// peer decoded them.

#include "diagram/editor/tests/editorfixture.h"
#include "diagram/image/tests/propinfopeer.h"
#include "repository/content/graph.h"
#include "repository/model/configversion.h"

#include <string>

namespace pim::testing {

// Two states joined by a transition, the first named "idle".
inline const char *const stateParts = R"(,
       "nodes": [{"serial": 130, "type": "state", "x": 100, "y": 100, "sizeX": 120, "sizeY": 40},
                 {"serial": 131, "type": "state", "x": 400, "y": 100, "sizeX": 120, "sizeY": 40}],
       "connectors": [{"serial": 140, "type": "transition", "from": 130, "to": 131, "endX": 400, "endY": 120}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 220, "startY": 120}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "idle"}])";

inline std::string diagramScenario(const char *parts, const std::string &rules = "")
{
    std::string scenario = propertyScenario(rules);
    const std::string refsEnd = R"("item": 500, "qualItem": 501}])";
    scenario.insert(scenario.find(refsEnd) + refsEnd.size(), parts);
    return scenario;
}

inline Graph orders()
{
    return Graph(peerId("Graph", 100));
}

inline Graph invoices()
{
    return Graph(peerId("Graph", 200));
}

// The peer comes first, so the area's messenger is the current one.
template <class Kind> struct AreaPeer : PropertyPeer, AreaFixture<Kind> {
    explicit AreaPeer(const char *parts = stateParts, const std::string &rules = "", int width = 400, int height = 300)
        : PropertyPeer(Scenario{diagramScenario(parts, rules)}), AreaFixture<Kind>(width, height)
    {}
    ~AreaPeer() { this->shown.area->quit(); }

    // What the saves sent, as the peer decoded them.
    std::vector<std::string> saves() const { return decoded("Graph", 5); }
    // What each save did to the parts the repository held ("" for nothing the peer notices).
    std::vector<std::string> alterations() const { return logged("altered", "Graph", 5); }

    const ConfigVersion context{peerId("ConfigVersion", 900)};
};

}  // namespace pim::testing
