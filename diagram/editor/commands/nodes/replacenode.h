#pragma once

// Gives one node the type of the current tool: a new node of that type takes the old one's
// place, size and label texts, and the connectors and connected nodes at the old node move
// over to it. Made and applied at once by the area's replace operation; when it succeeds it
// becomes the undo command. Steps beside the record, which gives the connectors and connected
// nodes back to the node they were at: undo and redo swap the two nodes' shown states.
//
// Until the replacement has been applied the command owns nothing: a refused one deletes only
// the node it made and leaves the old node, which is the live selected component, alone.
// Applied, it owns the node that is out of the diagram: the old one while done, the new one
// while undone.

#include "diagram/editor/editorcommand.h"

#include <memory>

namespace pim {

class EditorNode;
struct CommandStart;

class ReplaceNode : public EditorCommand {
public:
    ReplaceNode(EditorArea *area, EditorNode *oldNode);

    // The maker of the area's table: null when the replacement is refused (the reasons raised).
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // 0, or -1 with the diagram as it was: 250017 for a tool of another kind, 250003 when the
    // new type may not keep a connector or connected node, the collection's reason when it
    // makes no node.
    int replace();
    // Applied at once, it takes no events.
    int handleEvent(GraphicEvent &) override { return endDroppedPassOn; }

    EditorNode *oldNode() const { return oldNode_; }
    EditorNode *newNode() const { return newNode_; }

private:
    void undo() override;
    void redo() override;
    // Whether the new node may keep every shown connector and connected node of the old one.
    bool keepsAttachments() const;
    void discardNewNode();
    // The connectors and connected nodes go over to the new node, which takes the old one's
    // place.
    void moveOver();

    EditorNode *oldNode_;  // owned once applied and done
    EditorNode *newNode_ = nullptr;  // owned until applied, and while undone
};

}  // namespace pim
