#pragma once

// The components that move, are copied or are deleted together. Beyond what the user selected a
// move takes the enclosed nodes and vertices and the connected nodes on what moves; a deletion
// takes the attached connectors and connected nodes, the hubs and vertices left without flows,
// and joins the two flows at a vertex that is left with one flow in and one out. The group
// keeps its bounding box and a reference point (the grab point, or the box's centre), drags
// everything by one grid-snapped offset as long as the box stays inside the drawing, hides and
// shows its members for a deletion and its undo, and makes copies of selected nodes.
//
// Members are kept in the order they were gathered: the selection's order, then what each
// member adds in the diagram's order. The first member fixes the snap, and every hide, show
// and replay walks the lists in that order, so the same edit gives the same diagram each time.
//
//     CompGroup group(collection, pressPoint);
//     group.dragTo(pointer, grid, limit);        // gathers the selection first
//
// The group owns none of its members: the command that hid them (a deletion while done, a copy
// while undone) does.

#include "diagram/components/framework/editorconnector.h"
#include "diagram/editor/commands/connectors/joinconnector.h"
#include "graphics/geometry/frectangle.h"

#include <memory>
#include <set>
#include <vector>

namespace pim {

class CompCollection;
class EGraphNode;
class EditorCheck;
class EditorCoNode;
class EditorComponent;
class EditorNode;
class EditorSegment;

class CompGroup {
public:
    // Empty; members are gathered from the selection when first needed.
    explicit CompGroup(CompCollection *collection);
    // The same, with the grab point as the reference point.
    CompGroup(CompCollection *collection, const FPoint &grabPoint);
    // One member, gathered at once: a node with what it encloses, a connector, a connected
    // node, or a vertex segment (whose vertex is the reference point).
    CompGroup(const FPoint &grabPoint, EGraphNode *node);
    CompGroup(const FPoint &grabPoint, EditorConnector *connector);
    CompGroup(const FPoint &grabPoint, EditorCoNode *coNode);
    explicit CompGroup(EditorSegment *segment);
    CompGroup(const CompGroup &) = delete;
    CompGroup &operator=(const CompGroup &) = delete;

    // The members of a move.
    void collectSelection();
    void computeBox();
    FPoint referencePoint();
    FPoint center();
    // Moves the reference point toward the target by an offset that puts the first member on
    // the grid; nothing moves when the moved box would leave (0, 0)..limit.
    void dragTo(const FPoint &target, int grid, const FPoint &limit);
    // Every member by the offset as it stands, wherever that leads: undo and redo go back to
    // where the group was, which a group begun partly outside the drawing must reach too.
    void shiftBy(const FPoint &delta);

    // The members of a deletion: -1 with 250007 raised for a self-connector left without bend
    // points.
    int collectForRemoval(EditorCheck *check);
    // Hides the members (gathering them first) and runs the joins: -1 when the gathering or a
    // join refuses, every member shown again and no join left, the attachments for the caller's
    // record to give back.
    int removeAll(EditorCheck *check);
    // The joins run, handed over to the command that undoes and redoes them.
    std::vector<std::unique_ptr<JoinConnector>> takeJoins() { return std::move(joins_); }
    // Every member hidden again, or shown again; the joins are not touched.
    void hideMembers();
    void showMembers();

    // The members of a copy: selected nodes with what they enclose, selected connected nodes.
    void collectSelectionForCopy();
    // A group of shown copies, its reference point at their centre; null with 250019 or 250022
    // raised or after a refusal of the check, no copy left behind.
    std::unique_ptr<CompGroup> makeCopy(EditorCheck *check);

    const FRectangle &box() const { return box_; }
    const std::vector<EGraphNode *> &nodes() const { return nodes_; }
    const std::vector<EditorConnector *> &connectors() const { return connectors_; }
    const std::vector<EditorCoNode *> &coNodes() const { return coNodes_; }
    const std::vector<EditorSegment *> &freeSegments() const { return freeSegments_; }
    const std::vector<EditorSegment *> &innerSegments() const { return innerSegments_; }
    const std::vector<std::unique_ptr<JoinConnector>> &joins() const { return joins_; }
    // Every member: the nodes, connected nodes, connectors and vertex segments, each as gathered.
    // Destroyed the other way round, each goes before what it ends or sits on.
    std::vector<EditorComponent *> members() const;

private:
    struct Attached {
        std::set<EditorConnector *> connectors;
        std::set<EditorCoNode *> coNodes;
    };

    void gatherWhenNeeded();
    bool addNode(EGraphNode *node);
    void addConnector(EditorConnector *connector);
    void addCoNode(EditorCoNode *coNode);
    void addFreeSegment(EditorSegment *segment);
    // The node, then the nodes and vertex segments it encloses in the diagram's order.
    void addWithEnclosed(EGraphNode *node);
    // What hangs on the component, transitively, into the scratch sets.
    static void collectAttachedOf(EditorComponent *component, Attached &attached);
    // The scratch sets' members join the group in the diagram's order.
    void addAttached(const Attached &attached);
    // Hubs and vertices whose every flow in, or every flow out, goes: to a fixed point.
    void addOrphanedHubs();
    void collectJoins();
    // The selected vertices of connectors that stay; -1 with 250007.
    int collectFreeSegments();
    // The segments of the removed connectors but their first.
    void collectInnerSegments();
    // One snapped offset by the first member.
    FPoint snappedDelta(const FPoint &delta, int grid);
    void hideRemoved();
    void showRemoved();
    void destroyMembers();
    // The copies of the nodes and connected nodes: 0, or -1 when one was refused.
    int copyNodesInto(CompGroup &copies, EditorCheck *check);
    int copyCoNodesInto(CompGroup &copies, EditorCheck *check);

    FRectangle box_;
    FPoint grabOffset_;
    std::vector<EGraphNode *> nodes_;
    std::vector<EditorConnector *> connectors_;
    std::vector<EditorSegment *> innerSegments_;
    std::vector<EditorCoNode *> coNodes_;
    std::vector<EditorSegment *> freeSegments_;
    // Membership of the lists above but the inner segments; what connectors ask as they move.
    MovedSets members_;
    int collected_ = 0;
    int hasGrabPoint_ = 0;
    CompCollection *collection_;  // not owned
    std::vector<std::unique_ptr<JoinConnector>> joins_;
};

}  // namespace pim
