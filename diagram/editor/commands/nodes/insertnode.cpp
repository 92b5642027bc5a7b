/*
 * Makes a node at the press, lets it follow the pointer and leaves it as the selection at the
 * release. node_ stays null until a press has passed both the rule and the fit check, and motion,
 * release, undo and redo test it before touching the node. A refused press ends the command with
 * endDeleted.
 */
#include "diagram/editor/commands/nodes/insertnode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "graphics/events/graphicevent.h"

namespace pim {

int InsertNode::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case LeftButtonPress:
            // Another press while the node follows the pointer places nothing more.
            return node_ ? goOn : press(event.position);
        case PointerMotion:
            if (node_) {
                const FPoint p = originFor(node_, event.position);
                // Touching the border is refused here but accepted by press(): a node 40 wide in a
                // drawing 500 wide may be pressed in at x = 460, yet a drag stops short of it.
                const bool inside = p.x > 0 && p.y > 0 && p.x + node_->width() < area()->drawingWidth() &&
                                    p.y + node_->height() < area()->drawingHeight();
                if (inside) node_->moveTo(p);
            }
            return goOn;
        case LeftButtonRelease:
            // The new node alone is what the next operation acts on.
            if (node_) {
                area()->collection()->deselectAll();
                node_->select();
            }
            area()->markModified();
            return endKept;
        default: return goOn;
    }
}

int InsertNode::press(const FPoint &at)
{
    EditorArea *editor = area();
    CompCollection *collection = editor->collection();
    const String &type = editor->currentSymbol();
    if (!editor->editorCheck()->mayCreate(collection, type)) return endDeleted;
    EditorComponent *made = collection->newNode(type, at);
    auto *node = rttiCast<EGraphNode>(made);
    if (!node) {
        if (made) CompCollection::destroy(made);
        return endDeleted;
    }
    const FPoint p = originFor(node, at);
    const bool fits = p.x >= 0 && p.y >= 0 && p.x + node->width() <= editor->drawingWidth() &&
                      p.y + node->height() <= editor->drawingHeight();
    if (!fits) {
        CompCollection::destroy(node);
        return endDeleted;
    }
    node_ = node;
    ownWhileUndone(node_);
    // The move comes before the showing, so the node first appears at its snapped origin and not
    // at the raw point it was made with.
    node_->moveTo(p);
    node_->show();
    node_->placeLabels();
    return goOn;
}

FPoint InsertNode::originFor(EGraphNode *node, const FPoint &at) const
{
    // Half the size is taken off before snapping, so the origin lands on the grid and the centre
    // may not: a 40 by 20 node aimed at (105, 52) is snapped from (85, 42).
    return node->snapToGrid(at - FPoint(node->width() / 2, node->height() / 2), area()->gridDelta());
}

void InsertNode::undo()
{
    if (node_) node_->hide();
}

void InsertNode::redo()
{
    if (node_) node_->show();
}

}  // namespace pim
