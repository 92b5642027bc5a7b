#pragma once

// Gives one node the type of the current tool: a new node of that type takes the old one's
// place, size and label texts, and the connectors and connected nodes at the old node move
// over to it. Made and applied at once by the area's replace operation; when it succeeds it
// becomes the undo command, and undo and redo swap the two nodes with everything attached.
//
// Until the replacement has been applied the command owns nothing: a refused one deletes only
// the node it made and leaves the old node, which is the live selected component, alone.
// Applied, it owns the node that is out of the diagram: the old one while done, the new one
// while undone.

#include "diagram/editor/editorcommand.h"

#include <memory>
#include <vector>

namespace pim {

class CompDetail;
class EditorNode;
struct CommandStart;

class ReplaceNode : public EditorCommand {
public:
    ReplaceNode(EditorArea *area, EditorNode *oldNode);
    ~ReplaceNode() override;

    // The maker of the area's table: null when the replacement is refused (the reasons raised).
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // 0, or -1 with the diagram as it was: 250017 for a tool of another kind, 250003 when the
    // new type may not keep a connector or connected node, the collection's reason when it
    // makes no node.
    int replace();
    // Applied at once, it takes no events.
    int handleEvent(GraphicEvent &) override { return endDroppedPassOn; }
    void undo() override;
    void redo() override;

    EditorNode *oldNode() const { return oldNode_; }
    EditorNode *newNode() const { return newNode_; }

private:
    // Whether the new node may keep every shown connector and connected node of the old one;
    // records each that it may.
    bool keepsAttachments();
    void discardNewNode();

    EditorNode *oldNode_;  // owned once applied and done
    EditorNode *newNode_ = nullptr;  // owned until applied, and while undone
    bool applied_ = false;
    std::vector<std::unique_ptr<CompDetail>> connDetails_;
    std::vector<std::unique_ptr<CompDetail>> coNodeDetails_;
};

}  // namespace pim
