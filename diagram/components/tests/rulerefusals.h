#pragma once

// The numbers that the editor's rule wrapper raises for the components of a diagram, asked of
// a kind's rules in the collection's order as the wrapper asks them while the diagram is
// drawn: a connector's start (250001) and its two ends (250003), a segment end standing for
// its connector's type; a connected node's host (250002), and how many of its type the host
// may hold (0: 250004; 1: 250020 for a second one).

#include "diagram/components/compcollection.h"
#include "diagram/components/core/diagramcheck.h"
#include "diagram/components/editorconnector.h"
#include "diagram/components/editorconode.h"
#include "diagram/components/editorsegment.h"
#include "diagram/image/ficonnectednode.h"
#include "diagram/image/figraphcomponent.h"

#include <vector>

namespace pim::testing {

// The type the rules see for a component: a segment counts as its connector.
inline String ruleType(EditorComponent *component)
{
    if (auto *segment = rttiCast<EditorSegment>(component)) return segment->connector()->type();
    return component ? component->type() : String();
}

// How many connected nodes of the type lie on the host before the node.
inline int heldBefore(EditorComponent *host, EditorCoNode *node)
{
    int held = 0;
    const FIGraphComponent *record = host ? host->fiGraphComponent() : nullptr;
    if (!record) return 0;
    for (FIConnectedNode *onHost : record->connectedNodes()) {
        if (onHost == static_cast<FIConnectedNode *>(node)) break;
        if (onHost->type() == node->FIComponent::type()) ++held;
    }
    return held;
}

inline std::vector<int> refusals(CompCollection &diagram, const DiagramCheck &check)
{
    std::vector<int> numbers;
    for (int i = 0; EditorComponent *component = diagram.componentAt(i); ++i) {
        if (auto *connector = rttiCast<EditorConnector>(component)) {
            const String from = ruleType(connector->fromComponent()), to = ruleType(connector->toComponent());
            if (!check.mayStartAt(from, connector->type())) numbers.push_back(250001);
            if (!check.mayConnect(from, to, connector->type())) numbers.push_back(250003);
        }
        if (auto *placed = rttiCast<EditorCoNode>(component)) {
            const String host = ruleType(placed->owner());
            if (!check.mayPlaceOn(host, placed->type())) numbers.push_back(250002);
            const int limit = check.maxCount(host, placed->type());
            if (limit == 0) numbers.push_back(250004);
            if (limit == 1 && heldBefore(placed->owner(), placed) > 0) numbers.push_back(250020);
        }
    }
    return numbers;
}

}  // namespace pim::testing
