/*
 * Presents a repository node through the stored graph components it holds; getComponents converts
 * what getGraphComponents reads.
 */
#include "repository/context/semantic/smnode.h"

namespace pim {

void *SMNode::castTo(const std::type_info &type)
{
    return castToSelfOr<SMNode, SMObject>(this, type);
}

CompLabel SMNode::getLabel(int compNr, const String &labelType)
{
    return repObject()->getLabel(compNr, labelType);
}

ORB_Sequence<GraphComponent> SMNode::getGraphComponents()
{
    // The conversion gives null for a repository object of another kind, hence the check before
    // the call.
    const SMRepNode node{ORB_object(repObject())};
    return node ? node->graphComponents() : ORB_Sequence<GraphComponent>();
}

ORB_Sequence<Component> SMNode::getComponents()
{
    const ORB_Sequence<GraphComponent> shown = getGraphComponents();
    ORB_Sequence<Component> components;
    // Order is kept, so the first graph component is also what firstComponent() returns.
    for (int i = 0; i < shown.count(); ++i) components.elementAt(i, 1) = Component(shown.elementAt(i));
    return components;
}

}  // namespace pim
