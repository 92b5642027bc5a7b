#pragma once

// A concurrent region ("state_region"): one part of a super state's body, a connected node on
// the super state drawn by an invisible node and labelled with its name inside at the top.
// Regions tile the body: each side lies on the body's border or on a separator shared with the
// neighbours (ConcurrentStateSeparator).
//
//     shown at width 0     a region being inserted splits the region under it (splitOff)
//     hidden               the neighbours on one side grow over it; it keeps the separator
//                          taken away and the neighbours that grew (removal)
//     shown again          everything of the removal is put back exactly (undo)
//     a new box            the separators on the moved sides move, and the neighbours with
//                          them; sides on the border stay
//
// A region moves only with its super state, except while it is being inserted. It owns the
// separator it keeps while removed; the separator lists and the lists of neighbours that grew
// over it are kept from both ends, so destroying any of them leaves no one pointing at it.

#include "diagram/components/state/concurrentstateseparator.h"
#include "diagram/components/framework/editorconode.h"

namespace pim {

class CompCollection;
class EncloseNode;

class StateRegion : public EditorCoNode {
public:
    // A region the user inserts: size 0 at the point, on the super state.
    StateRegion(CompCollection *collection, const CompFact *fact, GrNode *drawing, EditorComponent *owner);
    // A stored region: its separators wait for its super state's prepare.
    StateRegion(CompCollection *collection, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing);
    // Leaves its super state, its separators and the neighbours' lists; deletes a kept separator.
    ~StateRegion() override;
    void *castTo(const std::type_info &type) override;

    // Shown as a node, then inserted (one the user made, at width 0, not yet among the
    // regions) or restored.
    void show() override;
    // Removed from its super state, the neighbours growing over it.
    void hide() override;
    // On its first label, or in the band 6 units wide inside its box.
    int contains(const FPoint &point) override;
    int enclosesPoint(const FPoint &point) override;
    // The super state prepares its regions. One stored on anything else (on itself, on another
    // region) takes its stored box as a plain connected node: unplaced, it would save its size as 0.
    void prepare() override;
    // Only while it is being inserted, clamped by the super state.
    void moveTo(const FPoint &point) override;
    // The insertion's press and drag move it as any move does: once it has split the region
    // under it, a drag would leave a gap beside it and overlap a neighbour.
    void placeAt(const FPoint &point) override { moveTo(point); }
    // The sides that moved drag their separators (while the separators wait, a plain box).
    void setBox(const FRectangle &box) override;
    float minWidth() override { return 15.0f; }
    float minHeight() override { return 15.0f; }
    void followOwner() override {}
    void takePlacement() override {}
    // The limits of a resize: where it starts, how far it may reach, and what a resize of the
    // super state must keep covering.
    FRectangle resizeBox() override;
    FRectangle ownerBox() override;
    FRectangle extentBox() override;

    void updateBorderFlags();
    void relinkSeparators();
    // Splits the region under it; see the header.
    void splitOff();
    // This region grows over the removed one, and the reverse.
    void cover(StateRegion *removed);
    void uncover(StateRegion *removed);
    // The box as a plain connected node sets it: no separator moves.
    void setPlainBox(const FRectangle &box) { EditorCoNode::setBox(box); }
    // The super state it lies on; null when it lies on something else.
    EncloseNode *superState() const;

    // For the separators' lists: the mirror entry, and leaving.
    void mirror(ConcurrentStateSeparator *separator, ConcurrentStateSeparator::Side side);
    void forget(ConcurrentStateSeparator *separator);

    int onTopBorder() const { return onTopBorder_; }
    int onBottomBorder() const { return onBottomBorder_; }
    int onLeftBorder() const { return onLeftBorder_; }
    int onRightBorder() const { return onRightBorder_; }
    int separatorsPending() const { return separatorsPending_; }
    void setSeparatorsPending(int pending) { separatorsPending_ = pending; }
    int userCreated() const { return userCreated_; }
    int firstHalf() const { return firstHalf_; }
    const VtList<ConcurrentStateSeparator> &separatorsBefore() const { return separatorsBefore_; }
    const VtList<ConcurrentStateSeparator> &separatorsAfter() const { return separatorsAfter_; }
    ConcurrentStateSeparator *keptSeparator() const { return keptSeparator_; }
    const VtList<StateRegion> &coveringRegions() const { return coveringRegions_; }

private:
    void restore();
    void remove();
    // The region that splits this one off when none encloses the point: a first one over the
    // whole body.
    StateRegion *firstRegion(EncloseNode *superState);
    void unlinkSeparators();
    void addCovering(StateRegion *region);
    void forgetCovering();
    // The first separator of the list with the orientation, or null.
    static ConcurrentStateSeparator *firstOf(const VtList<ConcurrentStateSeparator> &separators, int vertical);
    // A separator of the list that has this region alone on its side facing the region (its
    // before side for separators after it), or null. A region the user inserted takes the one its
    // own split made, of that orientation, so that it gives its place back to the region it was
    // split from; otherwise the last one found.
    ConcurrentStateSeparator *aloneBeside(const VtList<ConcurrentStateSeparator> &separators, bool after) const;

    int onTopBorder_ = 1;
    int onBottomBorder_ = 1;
    int onLeftBorder_ = 1;
    int onRightBorder_ = 1;
    int separatorsPending_;
    int userCreated_;
    int firstHalf_ = 0;
    int splitVertically_ = 1;
    VtList<ConcurrentStateSeparator> separatorsBefore_;  // not owned: on its left or top side
    VtList<ConcurrentStateSeparator> separatorsAfter_;  // not owned: on its right or bottom side
    ConcurrentStateSeparator *keptSeparator_ = nullptr;  // owned while it is kept
    VtList<StateRegion> coveringRegions_;  // not owned; mirrored by coveredRegions_
    VtList<StateRegion> coveredRegions_;  // the removed regions whose covering lists hold this one
};

}  // namespace pim
