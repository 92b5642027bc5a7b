#pragma once

// The plain named state of a state transition diagram ("name_state"): a rounded rectangle with
// one compartment holding the name. It is the base of the state with a text (StateSymbol) and
// of the super state (EncloseNode), which add compartments; a plain state has no text to
// parse, so its list of hidden nodes stays empty.
//
// The separator under a compartment ends on the rounded outline when it lies within a corner
// radius of the top or bottom. In the "OMT" look a state shows no separator line (both ends on
// one point) unless it keeps them, as the super state does.

#include "diagram/components/nodes/ednonosnode.h"

namespace pim {

class EditorLabel;

class StateNode : public EdNonosNode {
public:
    // Both build the node's compartments.
    StateNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    StateNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // A "name" label becomes the name of compartment 0; others are left where they are.
    void addLabel(FILabel *label) override;
    void removeLabel(FILabel *label) override;
    // One compartment.
    void createCompartments() override;
    void placeSeparators(float x0, float x1) override;
    // Nothing to parse: every text is accepted.
    int rebuild(const String &text, int apply) override { return 0; }

    // 1 when the separator lines stay visible in the "OMT" look.
    virtual int keepsSeparatorsInOmtLook() { return 0; }

    // How far a line at the distance from the nearer straight edge of a rounded outline of the
    // radius must stay inside the crossing edges to end on the rounding: 0 from the radius on.
    // The distance counts in whole units; one outside the outline counts as 0.
    static float cornerInset(float distance, float radius);
    // The corner radius of the drawing; 0 when it is no rounded rectangle.
    float cornerRadius() const;

    EditorLabel *nameLabel() const { return nameLabel_; }

private:
    EditorLabel *nameLabel_ = nullptr;  // not owned: a record of the image
};

}  // namespace pim
