/*
 * make() builds the command and runs replace() at once, so a command it returns has already been
 * applied. replace() first makes the new node, copies the geometry and asks the rules about the
 * shown attachments, and only then settles ownership and moves them, so a refusal has just the new
 * node to destroy. moveOver() goes through redo() to swap the shown states, as a later repeat
 * does. Hidden connectors and connected nodes are not checked and not moved.
 */
#include "diagram/editor/commands/nodes/replacenode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

namespace {

std::vector<EditorConnector *> shownOnly(const std::vector<EditorConnector *> &connectors)
{
    // The result is a separate vector, so callers can reconnect its entries without disturbing
    // their own walk.
    std::vector<EditorConnector *> shown;
    for (EditorConnector *connector : connectors)
        if (connector->shown()) shown.push_back(connector);
    return shown;
}

std::vector<EditorCoNode *> shownCoNodesOn(EditorNode *node)
{
    std::vector<EditorCoNode *> shown;
    for (FIConnectedNode *record : node->connectedNodes())
        if (auto *coNode = dynamic_cast<EditorCoNode *>(record); coNode && coNode->shown()) shown.push_back(coNode);
    return shown;
}

}  // namespace

ReplaceNode::ReplaceNode(EditorArea *area, EditorNode *oldNode) : EditorCommand(area), oldNode_(oldNode) {}

std::unique_ptr<EditorCommand> ReplaceNode::make(const CommandStart &start)
{
    auto *node = rttiCast<EditorNode>(start.component);
    if (!node || !start.area || !start.area->collection() || !start.area->editorCheck()) return nullptr;
    auto made = std::make_unique<ReplaceNode>(start.area, node);
    // On a refusal the command is deleted here, when it owns nothing yet and replace() has already
    // destroyed any node it made.
    if (made->replace() != 0) return nullptr;
    return made;
}

void ReplaceNode::discardNewNode()
{
    if (newNode_) CompCollection::destroy(newNode_);
    newNode_ = nullptr;
}

int ReplaceNode::replace()
{
    const CompFact *tool = area()->currentFact();
    // The kinds are compared before anything is made. An old node without a fact is refused in the
    // same way as a tool of another kind.
    if (!tool || !oldNode_->fact() || tool->kind != oldNode_->fact()->kind) {
        ExceptionHandler::current()->raise(ERROR, editormessages::toolOfOtherKind);
        return -1;
    }
    EditorComponent *made = area()->collection()->newNode(tool->type, oldNode_->position());
    newNode_ = made ? rttiCast<EditorNode>(made) : nullptr;
    if (!newNode_) {
        if (made) CompCollection::destroy(made);
        return -1;
    }
    if (newNode_->adoptGeometry(oldNode_) != 0) {
        discardNewNode();
        return -1;
    }
    if (!keepsAttachments()) {
        discardNewNode();
        ExceptionHandler::current()->raise(ERROR, editormessages::mayNotConnect);
        return -1;
    }
    // This is read before moveOver() hides the old node, so the answer does not depend on what
    // hiding does to a selection.
    const bool wasSelected = oldNode_->selection() != nullptr;
    ownWhileUndone(newNode_);
    ownWhileDone(oldNode_);
    moveOver();
    if (wasSelected) newNode_->select();
    area()->markModified();
    // The area's hit state may still name the old node, which is now hidden, so the last pointer
    // position is tested again.
    area()->hitTest(area()->lastPointer(), 0, 1);
    return 0;
}

bool ReplaceNode::keepsAttachments() const
{
    // An incoming connector without a start component passes unasked, while an outgoing one
    // without an end is still asked whether it may start at the new node.
    EditorCheck *check = area()->editorCheck();
    for (EditorConnector *incoming : shownOnly(editorConnectors(oldNode_->connectorsTo()))) {
        EditorComponent *start = incoming->fromComponent();
        if (start && !check->mayConnect(start, newNode_, incoming->type())) return false;
    }
    for (EditorConnector *outgoing : shownOnly(editorConnectors(oldNode_->connectorsFrom()))) {
        EditorComponent *end = outgoing->toComponent();
        const bool allowed =
            end ? check->mayConnect(newNode_, end, outgoing->type()) : check->mayStartAt(newNode_, outgoing->type());
        if (!allowed) return false;
    }
    for (EditorCoNode *coNode : shownCoNodesOn(oldNode_))
        if (!check->mayPlaceOn(newNode_, coNode->type())) return false;
    return true;
}

void ReplaceNode::moveOver()
{
    const std::vector<EditorConnector *> incoming = shownOnly(editorConnectors(oldNode_->connectorsTo()));
    // Connectors keep their end points, which still fit because the new node has taken over the
    // old one's geometry.
    for (auto at = incoming.rbegin(); at != incoming.rend(); ++at) (*at)->connectTo(newNode_, (*at)->endPoint());
    // This list is read after the incoming ones have moved: a connector from the node to itself
    // has its end moved above and its start here.
    const std::vector<EditorConnector *> outgoing = shownOnly(editorConnectors(oldNode_->connectorsFrom()));
    for (auto at = outgoing.rbegin(); at != outgoing.rend(); ++at) (*at)->connectFrom(newNode_, (*at)->startPoint());
    const std::vector<EditorCoNode *> carried = shownCoNodesOn(oldNode_);
    for (auto at = carried.rbegin(); at != carried.rend(); ++at) {
        (*at)->setComponent(newNode_);
        (*at)->raiseAll();
    }
    redo();
    // The layout comes last, when the new node is shown and carries its attachments.
    newNode_->relayout();
}

void ReplaceNode::undo()
{
    // Both directions hide one node before showing the other, so the two, which share one place,
    // are not shown together.
    newNode_->hide();
    oldNode_->show();
}

void ReplaceNode::redo()
{
    oldNode_->hide();
    newNode_->show();
}

}  // namespace pim
