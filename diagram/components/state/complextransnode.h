#pragma once

// A complex transition of a state diagram: a short thick bar that joins or forks transitions
// and, like a transition, carries one drawn text ("editor_only") that a commit splits into the
// hidden "event", "condition", "action" and "send_clause" labels of its node record. The
// collection anchors the text: after the right end of a horizontal bar, below a vertical one.

#include "diagram/components/framework/editornode.h"
#include "diagram/components/labels/labelverifier.h"
#include "diagram/components/state/transitparser.h"

namespace pim {

class ExtVerifiedLabel;

class ComplexTransNode : public LabelVerifier, public TransitParser, public EditorNode {
public:
    ComplexTransNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    ComplexTransNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // Only the text label is drawn.
    void showLabels() override;
    void hideLabels() override;
    // An "editor_only" label becomes the text label, verified here.
    void addLabel(FILabel *label) override;
    void removeLabel(FILabel *label) override;
    void commitLabels() override;
    void restoreLabels() override;
    int verify(const String &labelType, const String &text) override;
    int isEmbedded() override { return 1; }
    // The text label, wherever the point is: the bar is too thin to aim at.
    FILabel *labelAt(const FPoint &point) override;
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;
    // Only the shown texts of the other's text labels; the hidden ones follow at the commit.
    void copyLabelTexts(EditorComponent *other) override;
    // The text labels at the anchor of the node's label modes.
    void placeLabels() override;
    // On the bar's long side that faces the other end, level with it where the bar reaches:
    // the transitions of a fork or join meet the bar side by side, not all at its middle.
    FPoint attachPoint(const FPoint &toward) override;
    FIComponent *componentFor(const String &event) override { return this; }
    QualSpec qualification() override;

    ExtVerifiedLabel *textLabel() const { return textLabel_; }

private:
    // The own drawn labels that are text labels, last first.
    std::vector<ExtVerifiedLabel *> textLabels() const;

    ExtVerifiedLabel *textLabel_ = nullptr;  // not owned: one of the node's labels
};

}  // namespace pim
