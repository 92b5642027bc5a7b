/*
 * Answers questions about flows at split and join vertices by counting and following shown
 * connectors. The counts decide whether a vertex merely passes one flow through, which is when a
 * join is tried; the cycle check walks the same connector lists in both directions.
 */
#include "diagram/editor/commands/connectors/flowvertices.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "diagram/editor/editormessages.h"
#include "foundation/messages/messenger.h"

#include <vector>

namespace pim {

namespace {

// The list is a fresh copy, empty for a node without a graph record; ending picks the connectors
// that arrive, otherwise those that leave.
std::vector<EditorConnector *> shownConnectors(EditorComponent *node, bool ending)
{
    std::vector<EditorConnector *> shown;
    FIGraphComponent *record = node->fiGraphComponent();
    if (!record) return shown;
    for (EditorConnector *connector : editorConnectors(ending ? record->connectorsTo() : record->connectorsFrom()))
        if (connector->shown()) shown.push_back(connector);
    return shown;
}

int countOutside(EditorComponent *node, const std::set<EditorConnector *> &connectors, bool ending)
{
    int count = 0;
    for (EditorConnector *connector : shownConnectors(node, ending))
        if (!connectors.count(connector)) ++count;
    return count;
}

bool isShownVertex(EditorComponent *component)
{
    return component && component->shown() && component->fact() && component->fact()->kind == DIV_CONV_NODE;
}

// One step of the walk: a vertex and the flows still to follow from it.
struct WalkFrame {
    // next indexes the flow to follow when the walk comes back to this vertex.
    EditorComponent *vertex;
    std::vector<EditorConnector *> flows;
    std::size_t next = 0;
};

// Whether a walk from the node along the flows (backwards: to their starts) meets a vertex on
// its current path again.
bool walkFindsCycle(EditorComponent *node, bool backwards)
{
    // visited holds vertices whose flows are all followed, onPath those still open. Keeping them
    // apart tells a cycle from two branches that meet: with A to B, A to C, B to D and C to D, D
    // is already visited when C reaches it, and no cycle is reported.
    std::set<EditorComponent *> visited;
    std::set<EditorComponent *> onPath{node};
    std::vector<WalkFrame> path;
    path.push_back({node, shownConnectors(node, backwards)});
    while (!path.empty()) {
        WalkFrame &frame = path.back();
        if (frame.next == frame.flows.size()) {
            // The vertex leaves the path only when its flows are used up, so other branches may
            // reach it without counting as a cycle.
            onPath.erase(frame.vertex);
            visited.insert(frame.vertex);
            path.pop_back();
            continue;
        }
        EditorConnector *flow = frame.flows[frame.next++];
        EditorComponent *other = backwards ? flow->fromComponent() : flow->toComponent();
        if (!isShownVertex(other) || visited.count(other)) continue;
        // With flows A to B and B to A, the walk opens A, then B, and finds A still open.
        if (onPath.count(other)) return true;
        onPath.insert(other);
        // This may move the stack's storage, so the frame reference must not be used after it.
        path.push_back({other, shownConnectors(other, backwards)});
    }
    return false;
}

}  // namespace

int incomingOutside(EditorComponent *node, const std::set<EditorConnector *> &connectors)
{
    return countOutside(node, connectors, true);
}

int outgoingOutside(EditorComponent *node, const std::set<EditorConnector *> &connectors)
{
    return countOutside(node, connectors, false);
}

bool isPassThroughVertex(EditorComponent *node)
{
    // With an empty set no connector is left out, so the counts cover all shown flows.
    const std::set<EditorConnector *> none;
    return node->fact() && node->fact()->kind == DIV_CONV_NODE && incomingOutside(node, none) == 1 &&
           outgoingOutside(node, none) == 1;
}

int checkFlowCycle(EditorComponent *node)
{
    if (!walkFindsCycle(node, true) && !walkFindsCycle(node, false)) return 0;
    Messenger::report(Messenger::message(editormessages::flowCycle));
    return -1;
}

bool keepsLastConnector(EditorComponent *node, bool ending)
{
    // A missing node or fact counts as NONE and therefore answers false.
    const int kind = node && node->fact() ? node->fact()->kind : NONE;
    if (kind != RAKE_NODE && kind != DIV_CONV_NODE) return false;
    return shownConnectors(node, ending).size() == 1;
}

std::unique_ptr<JoinConnector> joinLeftVertex(EditorComponent *node, CompCollection *collection, bool &refused)
{
    refused = false;
    if (!node || !isPassThroughVertex(node)) return nullptr;
    auto join = std::make_unique<JoinConnector>(node, collection);
    // join() does the work and may refuse; only a join that succeeded is handed to the caller, who
    // then owns it.
    if (join->join() == 0) return join;
    refused = true;
    return nullptr;
}

}  // namespace pim
