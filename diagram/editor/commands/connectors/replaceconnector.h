#pragma once

// Gives a connector the type of the current tool, and with it the whole network it belongs to:
// when it runs through hub or vertex nodes, every connector reachable through such nodes and
// every such node is replaced too, the nodes by the hub type the tool names. The new connectors
// take the old ones' ends, bend points, label texts and properties, and everything attached to
// the old segments moves to the new ones. Made and applied at once by the area's replace
// operation; when it succeeds it becomes the undo command. Steps beside the record, which gives
// back what hangs on the segments: undo and redo swap the old and the new components' shown
// states.
//
// Until the replacement has been applied the command owns nothing: a refused or failed one
// deletes only what it made, and the old components, the live selection among them, stay in
// the diagram as they were. Applied, it owns what is out of the diagram: the old components
// while done, the new ones while undone.

#include "diagram/editor/editorcommand.h"

#include <map>
#include <memory>
#include <vector>

namespace pim {

class EditorComponent;
class EditorConnector;
class EditorNode;
struct CommandStart;

class ReplaceConnector : public EditorCommand {
public:
    explicit ReplaceConnector(EditorArea *area) : EditorCommand(area) {}

    // The maker of the area's table: null when the replacement is refused (the reasons raised).
    static std::unique_ptr<EditorCommand> make(const CommandStart &start);

    // Replaces the selected connector, or the first connector ending at the one selected node.
    // 0, or -1 with the diagram as it was: 250016 without such a connector, 250017 for a tool
    // of another kind, 250003 when the new type may not join the network's ends or carry its
    // connected nodes, the collection's reason when it makes no node or connector.
    int replace();
    // Applied at once, it takes no events.
    int handleEvent(GraphicEvent &) override { return endDroppedPassOn; }

    const std::vector<EditorConnector *> &oldConnectors() const { return oldConnectors_; }
    const std::vector<EditorConnector *> &newConnectors() const { return newConnectors_; }
    const std::vector<EditorNode *> &oldNodes() const { return oldNodes_; }
    const std::vector<EditorNode *> &newNodes() const { return newNodes_; }

private:
    void undo() override;
    void redo() override;
    EditorConnector *connectorToReplace() const;
    // The hub or vertex node n and every connector and hub reachable through it; the other
    // components the network ends at go into sources and targets.
    void collectNetwork(EditorNode *node, std::vector<EditorComponent *> &sources,
                        std::vector<EditorComponent *> &targets);
    // The far end of a network connector: collected further when it is a hub, else listed.
    void collectEnd(EditorComponent *end, std::vector<EditorComponent *> &ends, std::vector<EditorComponent *> &sources,
                    std::vector<EditorComponent *> &targets);
    bool coNodesMayStay(EditorConnector *connector) const;
    bool endsMayConnect(const std::vector<EditorComponent *> &sources, const std::vector<EditorComponent *> &targets);
    bool makeNewNodes();
    bool makeNewConnectors();
    EditorConnector *makeCounterpart(EditorConnector *old);
    EditorComponent *replaced(EditorComponent *component) const;
    // Everything made so far goes, the old network is as it was.
    void takeBack();

    std::vector<EditorNode *> oldNodes_;
    std::vector<EditorConnector *> oldConnectors_;
    std::vector<EditorNode *> newNodes_;
    std::vector<EditorConnector *> newConnectors_;
    std::map<EditorComponent *, EditorComponent *> replacements_;
};

}  // namespace pim
