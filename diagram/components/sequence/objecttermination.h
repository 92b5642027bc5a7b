#pragma once

// The cross that ends a lifeline: an EdNodeNode that always sits at the bottom end of its host,
// centred across it (terminationPoint). Until its first show it ignores every move. After it,
// a move the user asks either puts the cross back at the termination point or, for any other
// point, drags the whole lifeline by the difference, which brings the cross along.
//
// When the lifeline changes (moves, grows, shrinks, or its top and height change together)
// the cross follows to the termination point directly; it never moves the lifeline in
// answer to the lifeline's own change.

#include "diagram/components/framework/ednodenode.h"

namespace pim {

class ObjectTermination : public EdNodeNode {
public:
    using EdNodeNode::EdNodeNode;
    void *castTo(const std::type_info &type) override;

    void show() override;
    void moveTo(const FPoint &point) override;
    void followOwner() override;
    // A termination being inserted does not follow the pointer.
    void placeAt(const FPoint &) override {}
    // Never keeps its lifeline from being shortened.
    FRectangle extentBox() override { return FRectangle(); }
    void connectedNodesChanged() override;

    // The host's bottom centre, less half the own width; the own position without a host.
    FPoint terminationPoint();
    int placed() const { return placed_; }

private:
    int placed_ = 0;
};

}  // namespace pim
