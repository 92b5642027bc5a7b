/*
 * Records the points of a component's connector ends and puts them back later. Restoring clips
 * each end to the component there, so the component must have its old shape and place again first.
 */
#include "diagram/editor/commands/connclickinfo.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/image/graph/figraphcomponent.h"

namespace pim {

ConnClickInfo::ConnClickInfo(int isEnd, EditorConnector *connector)
    : point_(isEnd ? connector->endPoint() : connector->startPoint()), isEnd_(isEnd), connector_(connector)
{}

void ConnClickInfo::restore() const
{
    // Only the point is set; which component the end joins stays as it is.
    if (isEnd_)
        connector_->setEndPoint(point_);
    else
        connector_->setStartPoint(point_);
}

void appendConnectorEnds(EditorComponent *component, std::vector<ConnClickInfo> &ends)
{
    const FIGraphComponent *record = component ? component->fiGraphComponent() : nullptr;
    if (!record) return;
    for (FIConnector *ending : record->connectorsTo())
        if (auto *connector = rttiCast<EditorConnector>(ending); connector && connector->shown())
            ends.emplace_back(1, connector);
    // A connector that both ends and starts at the component gets two records, one from each loop,
    // so both its ends are restored.
    for (FIConnector *starting : record->connectorsFrom())
        if (auto *connector = rttiCast<EditorConnector>(starting); connector && connector->shown())
            ends.emplace_back(0, connector);
}

void restoreConnectorEnds(const std::vector<ConnClickInfo> &ends)
{
    for (const ConnClickInfo &end : ends) end.restore();
}

}  // namespace pim
