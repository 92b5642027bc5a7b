#include "diagram/editor/commands/connclickinfo.h"

#include "diagram/components/framework/editorconnector.h"

namespace pim {

ConnClickInfo::ConnClickInfo(int isEnd, EditorConnector *connector)
    : point_(isEnd ? connector->endPoint() : connector->startPoint()), isEnd_(isEnd), connector_(connector)
{}

void ConnClickInfo::restore()
{
    if (isEnd_)
        connector_->setEndPoint(point_);
    else
        connector_->setStartPoint(point_);
}

}  // namespace pim
