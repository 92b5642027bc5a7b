#pragma once

// Draws a connector of a rake type (the branches of a generalization): pressed on a connector
// of the rake, it hangs a new branch under that rake's hub; pressed on a component, it draws
// the first branch from it to a new hub and goes on with a second branch from the hub, the hub
// keeping to the middle between the first branch's start and the pointer while the second one
// is straight. A hub whose second branch cannot be made is taken back with the first branch.
// Steps beside those of InsertConnector: the hub and the first branch hidden and shown; both
// belong to the command while it is undone.
//
// Virtual operations: those of InsertConnector.

#include "diagram/editor/commands/connectors/insertconnector.h"

namespace pim {

class EGraphNode;

class InsertRakeConnector : public InsertConnector {
public:
    using InsertConnector::InsertConnector;

    int start(GraphicEvent &event) override;
    int handleEvent(GraphicEvent &event) override;
    void abort() override;

    EditorConnector *firstConnector() const { return firstConnector_; }
    EGraphNode *hub() const { return hub_; }

private:
    void undo() override;
    void redo() override;
    // A branch under the hub of the pressed rake connector.
    int startUnderHub(GraphicEvent &event, EditorConnector *rake);
    // The first branch, the hub and the second branch from it.
    int startWithHub(GraphicEvent &event);
    // The hub and the first branch go, with any split made at the start.
    void takeBackHub();

    EditorConnector *firstConnector_ = nullptr;  // not owned
    EGraphNode *hub_ = nullptr;  // not owned
};

}  // namespace pim
