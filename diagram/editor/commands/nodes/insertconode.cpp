/*
 * A press finds the host under the pointer, asks the rules whether the type may sit there and
 * whether there is room for one more, then makes the node and checks its snapped position before
 * keeping it. From then on the first entry of created_ is the node being dragged, and a non-empty
 * list is what tells a drag from a fresh press. redo() serves the first showing as well as later
 * repeats, so whatever the host gains by a showing is collected in one place.
 */
#include "diagram/editor/commands/nodes/insertconode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/events/graphicevent.h"

namespace pim {

namespace {

// The connected nodes on the component, as the editor's.
int connectedNodeCount(EditorComponent *host)
{
    // A null host or one without a record counts as zero, so the loop in redo() never reaches
    // connectedNodeAt(), which tests neither.
    FIGraphComponent *record = host ? host->fiGraphComponent() : nullptr;
    return record ? record->connectedNodes().count() : 0;
}

EditorCoNode *connectedNodeAt(EditorComponent *host, int index)
{
    return rttiCast<EditorCoNode>(host->fiGraphComponent()->connectedNodes().at(index));
}

}  // namespace

int InsertCoNode::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case LeftButtonPress: return created_.isEmpty() ? press(event.position) : goOn;
        case PointerMotion:
            if (!created_.isEmpty()) {
                EditorCoNode *node = created_.first();
                const FPoint p = originFor(node, event.position);
                // The border itself is refused here but accepted by press(): in a drawing 500
                // wide, x = 500 passes at the press and is skipped in a drag, leaving the node at
                // its last place.
                if (p.x > 0 && p.y > 0 && p.x < area()->drawingWidth() && p.y < area()->drawingHeight()) place(node, p);
            }
            return goOn;
        case LeftButtonRelease: area()->markModified(); return endKept;
        default: return goOn;
    }
}

bool InsertCoNode::findHost(const FPoint &at, EditorComponent *&host, EditorComponent *&reference) const
{
    EditorArea *editor = area();
    if (editor->hitNode())
        host = editor->hitNode();
    else if (editor->hitCoNode())
        host = editor->hitCoNode();
    else if (EditorConnector *connector = editor->hitConnector()) {
        // Host and reference differ only here: the node hangs on the segment while the rules look
        // at the connector. Without a segment at the point the search ends, and the enclosing
        // nodes are not tried.
        reference = connector;
        host = connector->segmentAt(at);
        return host != nullptr;
    } else if (editor->enclosingNode())
        host = editor->enclosingNode();
    else if (editor->enclosingCoNode())
        host = editor->enclosingCoNode();
    reference = host;
    return host != nullptr;
}

int InsertCoNode::press(const FPoint &at)
{
    EditorArea *editor = area();
    EditorCheck *check = editor->editorCheck();
    const String &type = editor->currentSymbol();
    EditorComponent *host = nullptr;
    EditorComponent *reference = nullptr;
    if (!findHost(at, host, reference)) return endDeleted;
    if (!check->mayPlaceOn(reference, type)) return endDeleted;
    if (!check->maxCountOn(host, reference->type(), type)) return endDeleted;
    EditorComponent *made = editor->collection()->newConnectedNode(type, at, host);
    auto *node = rttiCast<EditorCoNode>(made);
    if (!node) {
        if (made) CompCollection::destroy(made);
        return endDeleted;
    }
    const FPoint p = originFor(node, at);
    const bool fits = p.x >= 0 && p.y >= 0 && p.x <= editor->drawingWidth() && p.y <= editor->drawingHeight();
    // The rule is asked about the snapped origin, where the node will really stand, not about the
    // pointer.
    if (!fits || !check->mustLieInside(reference, reference->type(), type, p)) {
        CompCollection::destroy(node);
        return endDeleted;
    }
    // The node is placed before it is first shown, and listed before redo(), which does nothing on
    // an empty list and takes the host from the first entry.
    place(node, p);
    addCreated(node);
    redo();
    return goOn;
}

FPoint InsertCoNode::originFor(EditorCoNode *node, const FPoint &at) const
{
    // position() - center() is the way from the centre to the origin. A node at (100, 100) with
    // its centre at (110, 105), aimed at (200, 200), gives (190, 195) before snapping.
    return node->snapToGrid(at + node->position() - node->center(), area()->gridDelta());
}

void InsertCoNode::place(EditorCoNode *node, const FPoint &origin)
{
    node->placeAt(origin);
    node->takePlacement();
}

void InsertCoNode::undo()
{
    for (int i = created_.count() - 1; i >= 0; --i) created_.at(i)->hide();
}

void InsertCoNode::redo()
{
    if (created_.isEmpty()) return;
    EditorComponent *host = created_.first()->owner();
    // The count before the showing marks where gained nodes start: with 2 before and 4 after,
    // entries 2 and 3 are taken in. They are added after the loop over created_, which must not
    // grow while it is walked.
    const int before = connectedNodeCount(host);
    for (EditorCoNode *node : created_) node->show();
    // Showing one may have added others to the host; each is listed once.
    for (int i = before; i < connectedNodeCount(host); ++i) {
        EditorCoNode *gained = connectedNodeAt(host, i);
        if (gained) addCreated(gained);
    }
}

void InsertCoNode::addCreated(EditorCoNode *node)
{
    // Leaving early also keeps a node that is already listed from being handed to ownWhileUndone()
    // a second time.
    if (created_.indexOf(node) >= 0) return;
    created_.append(node);
    ownWhileUndone(node);
}

}  // namespace pim
