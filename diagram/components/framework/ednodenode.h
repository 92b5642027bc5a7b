#pragma once

// A connected node that sits inside another node, its host: it keeps its offset from the host
// when the host moves, stays within the host's box, and carries along the ends of the host's
// connectors that lie within it: a box on a host's upright line, say, whose connector ends move
// with the box:
//
//     connectedNodesChanged        remembers the wanted place, captures the ends within
//     moveTo (P)                   clamps P into the host (centred by resize mode 5 or 4),
//                                  moves, carries the captured ends by the vertical offset
//     followOwner                  the same to host position + offset, carrying nothing:
//                                  the host's move took every end on it along already
//
// Only the vertical part of a move is carried: the ends stay on their host's line. The
// captured sets refer to connectors, they do not own them; they live until the next
// placeConnectedNodes.

#include "foundation/castmemo.h"
#include "diagram/components/framework/editorconode.h"
#include "foundation/containers/identset.h"

namespace pim {

class EdNodeNode : public EditorCoNode {
public:
    // A new node on the host wants its current position.
    EdNodeNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner);
    // A stored node wants 0,0 until it is placed.
    EdNodeNode(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    void followOwner() override;
    FPoint referencePosition() override { return wantedPosition_; }
    void moveTo(const FPoint &point) override;
    // A node being inserted stays within its host as every move keeps it: left outside, the
    // host's next layout would pull it in, and no undo would put it back.
    void placeAt(const FPoint &point) override { moveTo(point); }
    void setBox(const FRectangle &box) override;
    void takePlacement() override;
    void show() override;
    void hide() override;
    void connectedNodesChanged() override;
    void placeConnectedNodes() override;

    // The host as a graph node; null when it is none.
    EGraphNode *host() const;
    // The host's shown connector ends that this node may meet, where it could be hit before a
    // change and now, are set again, so they clip anew to the host, whose answer may depend on
    // the nodes on it.
    void refreshHostEnds(const FRectangle &before, const SetEnds &done = {});
    // Fills the sets with the shown connectors of the host whose ends lie in this node, skipping
    // those that a selected node before the node in place on the host already holds; on a host
    // that is itself such a node, again one level up.
    void captureEnds(EditorComponent *host, EditorComponent *inPlace, IdentSet<EditorConnector> &ends,
                     IdentSet<EditorConnector> &starts);
    // The position clamped into the host's box, centred across when the resize mode says so.
    FPoint limitedPosition(const FPoint &wanted);

    const FPoint &offset() const { return offset_; }
    const FPoint &wantedPosition() const { return wantedPosition_; }
    const IdentSet<EditorConnector> &capturedEnds() const { return capturedEnds_; }
    const IdentSet<EditorConnector> &capturedStarts() const { return capturedStarts_; }

protected:
    void setWantedPosition(const FPoint &point) { wantedPosition_ = point; }
    // The vertical part of a move carried to the captured ends; whether they were set.
    bool carryCapturedEnds(float distance);
    // The move within the host, carrying the captured ends or not.
    void moveWithin(const FPoint &point, bool carry);

private:
    FPoint offset_{0, 0};
    // Every move asks for the host several times.
    mutable CastMemo<EGraphNode> host_;
    IdentSet<EditorConnector> capturedEnds_;
    IdentSet<EditorConnector> capturedStarts_;
    FPoint wantedPosition_{0, 0};
};

}  // namespace pim
