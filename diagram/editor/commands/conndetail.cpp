/*
 * Remembers one connector end as a component and a point, and restores it by connecting again, so
 * a changed attachment is undone together with the position.
 */
#include "diagram/editor/commands/conndetail.h"

#include "diagram/components/framework/editorconnector.h"

namespace pim {

ConnDetail::ConnDetail(EditorConnector *connector, int isEnd)
    : isEnd_(isEnd), point_(isEnd ? connector->endPoint() : connector->startPoint()),
      component_(isEnd ? connector->toComponent() : connector->fromComponent()), connector_(connector)
{}

void ConnDetail::restore()
{
    if (isEnd_)
        connector_->connectTo(component_, point_);
    else
        connector_->connectFrom(component_, point_);
}

}  // namespace pim
