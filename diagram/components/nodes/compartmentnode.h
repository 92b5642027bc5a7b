#pragma once

// A node drawn as a vertical stack of compartments, each holding at most one label, with a
// separating line above every compartment but the first. It sizes itself to its labels:
//
//     top of compartment k = y + marginY + the heights of the shown compartments above it
//     height of k          = text height + lineHeight (2 * lineHeight for an empty text,
//                            whose box keeps a line of room for the cursor)
//     the box              = (widest compartment + marginX) x (their heights + marginY)
//
// and the separators reach from the left edge to the content's right edge, less one device
// pixel. A hidden compartment takes no room and its separator is not shown.
//
// The node owns its compartments and separators; the labels belong to the image.

#include "diagram/components/nodes/autoresizenode.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class CompartInfo;
class EditorLabel;
class GrZigZagLine;

class CompartmentNode : public AutoResizeNode {
public:
    // Both build the compartments of compartmentCount.
    CompartmentNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    CompartmentNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    ~CompartmentNode() override;
    void *castTo(const std::type_info &type) override;

    // The node, then the separators of the shown compartments.
    void show() override;
    void hide() override;
    void draw() override;
    // Only the labels of shown compartments.
    void showLabels() override;
    // The label of the lowest shown compartment whose separator lies above the point; that of
    // compartment 0 above the first separator, or when the compartment found has no label.
    FILabel *labelAt(const FPoint &point) override;
    // Measures the fonts again, then fits the box to the labels.
    void relayout() override;
    // The label of the nearest shown, labelled compartment before (after) the given label's,
    // counting round; the given one when there is none. With none given the search starts at
    // the first compartment without a label, or past the last.
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;
    void resizeToLabels(int mode) override;
    // A label deleted on its own leaves its compartment empty.
    void removeLabel(FILabel *label) override;

    // Adds compartments, and a separator above each but the first, up to compartmentCount; then
    // shows them all.
    virtual void createCompartments();
    virtual void showAllCompartments();
    // The least content size: the type's default width, no height.
    virtual float minContentWidth();
    virtual float minContentHeight() { return 0; }
    // The separator above every shown compartment from 1 on, from x0 to x1 at its top.
    virtual void placeSeparators(float x0, float x1);

    // Puts the label into the compartment and measures its font on the drawing's device.
    void setLabel(int index, EditorLabel *label);
    void setCompartmentShown(int index, int shown);
    // For CompartInfo: the list and the separators stay in step.
    void appendCompartment(CompartInfo *compartment);
    void removeCompartment(CompartInfo *compartment);

    const VtList<CompartInfo> &compartments() const { return compartments_; }
    const VtList<GrZigZagLine> &separators() const { return separators_; }
    int compartmentCount() const { return compartmentCount_; }
    void setCompartmentCount(int count) { compartmentCount_ = count; }
    void setMargins(float x, float y)
    {
        marginX_ = x;
        marginY_ = y;
    }
    void setCompartmentGap(float gap) { compartmentGap_ = gap; }

private:
    void measure(CompartInfo *compartment);
    // The separator above the compartment shown exactly when the node and the compartment are.
    void showSeparators(bool nodeShown);
    // The index of the label's compartment, or -1.
    int indexOf(const FILabel *label) const;
    // The nearest shown, labelled compartment from start in steps of step (+1 or -1), round,
    // leaving out start itself; null when none.
    EditorLabel *nearestLabel(int start, int step) const;
    // The start of the search of primaryLabel and secondaryLabel.
    int searchStart(FILabel *given) const;
    float zoom() const;

    int compartmentCount_ = 1;
    float marginX_ = 0;
    float marginY_ = 0;
    float compartmentGap_ = 0;
    VtList<CompartInfo> compartments_;  // owned
    VtList<GrZigZagLine> separators_;  // owned; separator k lies above compartment k + 1
};

}  // namespace pim
