#pragma once

// The bar of a generalisation drawn as a rake ("generalization", "overlap_gen" and the message
// generalisation): the superclass connector ends at it, one connector per subclass starts at
// it, and every one of them meets it vertically. The bar follows its connectors: it stretches
// over every point where one meets it, and is at least its type's default width (20 in the
// "OMT" look, 0 in "UML"), centred when it would be narrower. Its labels stand at one anchor
// x beside the superclass connector's drop.

#include "diagram/components/framework/editornode.h"

namespace pim {

class GrLineSymbol;

class RakeNode : public EditorNode {
public:
    // The anchor starts at the x of the drawing (new node) or of the record (stored node).
    RakeNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    RakeNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // Re-lays the bar over the drops of its shown connectors.
    void connectorsChanged() override;
    // Every label at the anchor, 8 to its right in the "UML" look, at the bar's y.
    void placeLabels() override;
    // The point of the bar's line nearest to the wanted one.
    FPoint connectionPoint(const FPoint &wanted, int side) override;
    // The same for the drawn line: it meets the bar below (above) its neighbouring vertex, not
    // at the bar's centre, where a line from the centre would cross it.
    FPoint attachPoint(const FPoint &toward) override { return connectionPoint(toward, 0); }
    // The bar, or the end symbol (the triangle) of the superclass connector.
    int contains(const FPoint &point) override;
    void addHitRegion(HitRegion &region) override;

    float anchorX() const { return anchorX_; }

private:
    // The end symbol of the superclass connector; null without one.
    GrLineSymbol *superTriangle();
    // The horizontal range the connectors' drops need, [left, right]; false when no shown
    // connector meets the bar.
    bool spanOfConnectors(float &left, float &right);

    float anchorX_;
    bool relaying_ = false;  // a re-lay moves connector ends, which report back to the bar
};

}  // namespace pim
