/*
 * Ties a hidden node to its holder's list for as long as it lives: construction attaches it,
 * destruction detaches it.
 */
#include "diagram/components/nodes/reusenono.h"

#include "diagram/components/nodes/ednonosnode.h"
#include "diagram/image/fifileinfo.h"
#include "repository/interfaces.h"

namespace pim {

ReuseNono::ReuseNono(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner)
    : EditorCoNode(image, fact, drawing, owner)
{
    if (auto *holder = rttiCast<EdNonosNode>(component())) holder->attach(this);
}

ReuseNono::ReuseNono(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing)
    : EditorCoNode(image, node, copy, fact, drawing)
{
    // The owner is looked up by the id in the record, so it has to be in the image before this
    // node is built.
    FIComponent *owner = image ? image->findComponent(Component(componentId())) : nullptr;
    if (auto *holder = rttiCast<EdNonosNode>(owner)) holder->attach(this);
}

ReuseNono::~ReuseNono()
{
    // A node that found no holder has nothing to leave.
    if (holder_) holder_->detach(this);
}

void *ReuseNono::castTo(const std::type_info &type)
{
    return castToSelfOr<ReuseNono, EditorCoNode>(this, type);
}

}  // namespace pim
