#pragma once

// A node that sizes itself to its labels: after a label edit and a layout pass it fits the box
// to the labels and to the straight connector ends (mode 1); a move or a new box only places
// the labels again inside the box (mode 2), so a user may enlarge the node and keep that size
// until its text changes. Mode 0 fits to the labels but never shrinks. The rule itself is the
// subclasses' (the note, the compartment node).

#include "diagram/components/framework/editornode.h"

namespace pim {

class AutoResizeNode : public EditorNode {
public:
    using EditorNode::EditorNode;
    void *castTo(const std::type_info &type) override;

    void labelEdited(FILabel *label) override { resizeToLabels(1); }
    void relayout() override { resizeToLabels(1); }
    // The sizing rule places the labels.
    void placeLabels() override {}
    void moveTo(const FPoint &point) override;
    void setBox(const FRectangle &box) override;

    virtual void resizeToLabels(int mode) = 0;

    // The box at the origin of at least the wanted size and the type's default size; mode 0
    // keeps at least the present size, mode 1 covers the connector span. Set without sizing
    // again.
    void fitBox(int mode, const FPoint &origin, float width, float height, float marginX, float marginY);
    // The rectangle from the position that reaches the end of every connector at the node whose
    // end segment is vertical (horizontally) or horizontal (vertically); a point right of
    // (below) it is reached with the margin added.
    FRectangle connectorSpan(float marginX, float marginY);
};

}  // namespace pim
