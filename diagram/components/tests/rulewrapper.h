#pragma once

// The questions the editor's rule wrapper puts to a diagram kind's check, asked for what a
// collection holds as if each component had just been inserted, connected or placed; the
// answer is the message number of each refusal, in the collection's component order:
//
//     a connector's start            mayStartAt                          250001
//     its two ends (start allowed)   mayConnect                          250003
//     a connected node on its host   mayPlaceOn                          250002
//                                    maxCount 0                          250004
//                                    maxCount 1 and one there already    250020
//                                    mustLieInside, centre outside       250021
//
// A segment end stands for its connector's type; a free end is not asked about. A connector
// refused at its start is asked nothing more: the editor makes none there, so it never comes
// to an end. The hidden nodes that hold parts of a text (a link attribute box's attributes, a
// state's actions) are made by their holder, never placed by the user, and are not asked about.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/ruletype.h"
#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/components/nodes/reusenono.h"

#include <map>
#include <utility>
#include <vector>

namespace pim::testing {

namespace rulemessages {
constexpr int mayNotStart = 250001;
constexpr int mayNotPlace = 250002;
constexpr int mayNotConnect = 250003;
constexpr int noneAllowed = 250004;
constexpr int onlyOneAllowed = 250020;
constexpr int mustLieInside = 250021;
}  // namespace rulemessages

inline void askConnector(EditorConnector *connector, const DiagramCheck &check, std::vector<int> &refusals)
{
    EditorComponent *from = connector->fromComponent();
    EditorComponent *to = connector->toComponent();
    if (!from) return;
    if (!check.mayStartAt(ruleTypeOf(from), connector->type())) {
        refusals.push_back(rulemessages::mayNotStart);
        return;
    }
    if (to && !check.mayConnect(ruleTypeOf(from), ruleTypeOf(to), connector->type()))
        refusals.push_back(rulemessages::mayNotConnect);
}

inline void askConnectedNode(EditorCoNode *node, const DiagramCheck &check,
                             std::map<std::pair<EditorComponent *, std::string>, int> &placed,
                             std::vector<int> &refusals)
{
    EditorComponent *host = node->owner();
    if (!host) return;
    const String hostType = ruleTypeOf(host);
    const String &type = node->type();
    if (!check.mayPlaceOn(hostType, type)) refusals.push_back(rulemessages::mayNotPlace);
    const int limit = check.maxCount(hostType, type);
    int &already = placed[{host, std::string(type.view())}];
    if (limit == 0) refusals.push_back(rulemessages::noneAllowed);
    if (limit == 1 && already > 0) refusals.push_back(rulemessages::onlyOneAllowed);
    ++already;
    if (check.mustLieInside(hostType, type) && !host->enclosesPoint(node->center()))
        refusals.push_back(rulemessages::mustLieInside);
}

inline std::vector<int> ruleRefusals(CompCollection &collection, const DiagramCheck &check)
{
    std::vector<int> refusals;
    std::map<std::pair<EditorComponent *, std::string>, int> placed;
    for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i) {
        if (auto *connector = rttiCast<EditorConnector>(component))
            askConnector(connector, check, refusals);
        else if (auto *node = rttiCast<EditorCoNode>(component); node && !rttiCast<ReuseNono>(component))
            askConnectedNode(node, check, placed, refusals);
    }
    return refusals;
}

}  // namespace pim::testing
