/*
 * Runs undo and redo as one toggle over a tree of commands, each with an optional record of the
 * diagram. The flag undone_ decides three things: the direction of the next toggle, which side of
 * the record is restored, and which of made_ and removed_ the destructor destroys. Children are
 * toggled through the same call, so their flags move along with the parent's.
 */
#include "diagram/editor/undocommand.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/changerecord.h"
#include "foundation/messages/message.h"
#include "foundation/messages/messenger.h"

#include <algorithm>

namespace pim {

namespace {

// Segments, then connectors, then connected nodes, then nodes: a record that goes takes itself
// out of what it ends or sits on, which must still be there.
int destructionRank(EditorComponent *component)
{
    if (rttiCast<EditorSegment>(component)) return 0;
    if (rttiCast<EditorConnector>(component)) return 1;
    return rttiCast<EditorCoNode>(component) ? 2 : 3;
}

// Within a rank the last taken goes first: a node made later may sit on one made before.
void destroyAll(std::vector<EditorComponent *> &components)
{
    std::vector<std::pair<int, EditorComponent *>> ranked;
    ranked.reserve(components.size());
    // Filled in reverse, then sorted stably, so equal ranks keep the reversed order: node 1,
    // segment 1, node 2, segment 2 go as segment 2, segment 1, node 2, node 1.
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        ranked.emplace_back(destructionRank(*component), *component);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[rank, component] : ranked) CompCollection::destroy(component);
    components.clear();
}

}  // namespace

UndoCommand::UndoCommand(CompCollection *recorded)
{
    if (recorded) record_ = std::make_unique<ChangeRecord>(recorded);
    reportEmptyMessage();
}

UndoCommand::~UndoCommand()
{
    destroyAll(undone_ ? made_ : removed_);
    while (!children_.empty()) children_.pop_back();
}

void UndoCommand::toggle()
{
    // The two branches mirror each other, and the record comes last in both: restore gets 1 after
    // a redo and 0 after an undo.
    if (undone_) {
        for (const std::unique_ptr<UndoCommand> &child : children_) child->toggle();
        redo();
        undone_ = 0;
    } else {
        undo();
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->toggle();
        undone_ = 1;
    }
    if (record_) record_->restore(!undone_);
}

void UndoCommand::keep()
{
    if (record_) record_->takeAfter();
}

void UndoCommand::adopt(std::unique_ptr<UndoCommand> child)
{
    children_.push_back(std::move(child));
}

void UndoCommand::takeBackLastChild()
{
    if (children_.empty()) return;
    // The hook must run first: the toggle marks the child undone, so dropping it destroys the
    // components it made.
    beforeTakingBack();
    children_.back()->toggle();
    children_.pop_back();
}

void UndoCommand::takeBackChildren()
{
    while (!children_.empty()) takeBackLastChild();
}

void UndoCommand::restoreBefore()
{
    if (record_) record_->restore(0);
}

void UndoCommand::ownWhileUndone(EditorComponent *made)
{
    made_.push_back(made);
}

void UndoCommand::ownWhileDone(EditorComponent *removed)
{
    removed_.push_back(removed);
}

void UndoCommand::discard(EditorComponent *made)
{
    beforeTakingBack();
    // Taken out of made_ before it is destroyed, or the destructor of an undone command would
    // destroy it a second time.
    made_.erase(std::remove(made_.begin(), made_.end(), made), made_.end());
    CompCollection::destroy(made);
}

void reportEmptyMessage()
{
    Messenger::report(Message(MESSAGE, ""));
}

}  // namespace pim
