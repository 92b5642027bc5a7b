/*
 * Puts a connected node back on its recorded host, or on none if it had none, before moving it
 * there.
 */
#include "diagram/editor/commands/conodetail.h"

#include "diagram/components/framework/editorconode.h"

namespace pim {

ConoDetail::ConoDetail(EditorCoNode *coNode) : position_(coNode->position()), coNode_(coNode), host_(coNode->owner()) {}

void ConoDetail::restore()
{
    coNode_->setComponent(host_ ? host_->fiGraphComponent() : nullptr);
    coNode_->moveTo(position_);
}

}  // namespace pim
