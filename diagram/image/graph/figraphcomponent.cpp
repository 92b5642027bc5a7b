/*
 * Holds a graph record's ties to the connectors and connected nodes that refer to it.
 * Construction, copying and assignment pass only the FIComponent part on, so the ties stay with
 * the object the other records point to. Destruction has those records let go before the lists
 * vanish, and graph() casts the image through a memo the object keeps.
 */
#include "diagram/image/graph/figraphcomponent.h"

#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "repository/content/graphcomponent.h"

namespace pim {

FIGraphComponent::FIGraphComponent() = default;

FIGraphComponent::FIGraphComponent(const FIGraphComponent &other) : FIComponent(other) {}

FIGraphComponent::FIGraphComponent(const FIGraphComponent &deleted, DeletionRecord)
    : FIComponent(deleted, deletionRecord)
{}

FIGraphComponent::FIGraphComponent(FIFileInfo *image, const GraphComponent &component, int copy)
    : FIComponent(image, Component(component), copy)
{}

FIGraphComponent::FIGraphComponent(FIFileInfo *image, const String &className, const String &type)
    : FIComponent(image, className, type)
{}

FIGraphComponent &FIGraphComponent::operator=(const FIGraphComponent &other)
{
    // The lists are left alone: the records in them still point to this object, not to the one
    // assigned from.
    FIComponent::operator=(other);
    return *this;
}

// Each setter takes the record out of the list; the list is emptied whatever a derived setter does.
FIGraphComponent::~FIGraphComponent()
{
    while (!connectedNodes_.isEmpty()) {
        FIConnectedNode *node = connectedNodes_.first();
        node->setComponent(nullptr);
        connectedNodes_.remove(node);
    }
    // A connector with both ends here stands in both lists; this loop clears its from end, the
    // next one its to end.
    while (!connectorsFrom_.isEmpty()) {
        FIConnector *connector = connectorsFrom_.first();
        connector->setFrom(nullptr);
        connectorsFrom_.remove(connector);
    }
    while (!connectorsTo_.isEmpty()) {
        FIConnector *connector = connectorsTo_.first();
        connector->setTo(nullptr);
        connectorsTo_.remove(connector);
    }
}

void *FIGraphComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<FIGraphComponent, FIComponent>(this, type);
}

FIGraph *FIGraphComponent::graph() const
{
    return graph_(fileInfo());
}

}  // namespace pim
