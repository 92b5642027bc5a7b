#pragma once

// The repository's test peer as the class diagram's tests meet it: the class definition
// matrices of two system versions, and the requests that judge what a class diagram asked for.

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/class/diagramcollection.h"
#include "diagram/image/tests/propinfopeer.h"
#include "foundation/messages/exceptionhandler.h"
#include "orb/tests/wirefixture.h"
#include "repository/content/fixedlevelcontext.h"

#include <string>
#include <vector>

namespace pim::testing {

// Project 3 with phase version 12 (an "ObjectDesign" phase), its configuration version 8 and the
// system versions 15 ("ledger") and 18 ("archive"). Ledger holds the matrix of "Order";
// "Invoice" is declared in archive, which holds its matrix. The class diagram "classes" (graph
// 200) shows both classes, "Order" folded.
inline std::string matrixScenario(const std::string &rules = "")
{
    return std::string("{") + peerImplementations + R"(, "rules": [)" + rules + R"json(],
  "classMatrices": {"project": 3, "declarations": [{"name": "Invoice", "type": "cl", "systemVersion": 18}]},
  "repository": {
    "implementation": 196609,
    "corporate": {"name": "ACME", "projects": [{"name": "billing",
      "configs": [{"name": "main", "versions": [{"number": "1"}]}],
      "phases": [{"name": "design", "type": "ObjectDesign", "versions": [{"number": "1"}],
                  "systems": [{"name": "ledger", "type": "subsystem", "versions": [{"number": "1"}]},
                              {"name": "archive", "type": "subsystem", "versions": [{"number": "1"}]}]}]}]},
    "items": [{"serial": 500, "name": "Order", "type": "cl"}, {"serial": 501, "name": "Invoice", "type": "cl"}],
    "diagrams": [
      {"serial": 300, "name": "Order", "kind": "matrix", "project": 3, "systemVersion": 15,
       "file": {"serial": 301, "name": "Order", "type": "cdm", "item": 500},
       "rows": [{"serial": 310, "type": "attribute"}],
       "labels": [{"serial": 320, "component": 310, "type": "name_type", "value": "total : int"}]},
      {"serial": 400, "name": "Invoice", "kind": "matrix", "project": 3, "systemVersion": 18,
       "file": {"serial": 401, "name": "Invoice", "type": "cdm", "item": 501},
       "rows": [{"serial": 410, "type": "method"}],
       "labels": [{"serial": 420, "component": 410, "type": "name_type", "value": "pay()"}]},
      {"serial": 200, "name": "classes", "kind": "graph", "project": 3, "file": {"serial": 201, "name": "classes"},
       "nodes": [{"serial": 210, "type": "cad_class", "x": 10, "y": 20, "sizeX": 120, "sizeY": 40},
                 {"serial": 211, "type": "cad_class", "x": 200, "y": 20, "sizeX": 120, "sizeY": 40}],
       "labels": [{"serial": 220, "component": 210, "type": "name", "value": "Order"},
                  {"serial": 221, "component": 211, "type": "name", "value": "Invoice"}],
       "itemRefs": [{"serial": 230, "label": 220, "begin": -1, "length": -1, "spacedName": "Order", "name": "Order",
                     "type": "cl", "scope": "scopePhase", "item": 500},
                    {"serial": 231, "label": 221, "begin": -1, "length": -1, "spacedName": "Invoice",
                     "name": "Invoice", "type": "cl", "scope": "scopePhase", "item": 501}],
       "partProperties": [{"serial": 240, "owner": 210, "name": "is_folded", "value": "1"}]}]
  }})json";
}

// The peer of the scenario with the current phase installed, and the requests counted by kind.
struct ClassMatrixPeer : PropertyPeer {
    explicit ClassMatrixPeer(const std::string &rules = "") : PropertyPeer(Scenario{matrixScenario(rules)})
    {
        initAllKnowledge();
        context.phase = PhaseVersion(peerId("PhaseVersion", 12));
    }

    // The diagram opens the matrices of "ledger", in the current phase.
    void openIn(DiagramCollection &diagram) const
    {
        diagram.setPhaseVersion(context.phase);
        diagram.setSystemVersion(SystemVersion(peerId("SystemVersion", 15)));
        diagram.setConfigVersion(ConfigVersion(peerId("ConfigVersion", 8)));
    }

    std::size_t lookups() const { return sent("SystemVersion", 15); }
    std::size_t creations() const { return sent("SystemVersion", 21); }
    std::size_t removals() const { return sent("SystemVersion", 27); }
    std::size_t edits() const { return sent("RepositoryObject", 4); }
    std::size_t loads() const { return sent("Matrix", 2); }
    std::vector<int> messages()
    {
        std::vector<int> numbers = wire::raisedNumbers();
        ExceptionHandler::current()->clear();
        return numbers;
    }

    FixedLevelContext context;
};

}  // namespace pim::testing
