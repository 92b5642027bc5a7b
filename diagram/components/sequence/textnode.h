#pragma once

// The timing constraint of sequence diagrams: a small anchor box whose label stands after its
// right and bottom edges. The box is drawn only while the label is blank, so an empty
// constraint stays visible and can be hit; with a text, the label (widened by 8 on each side)
// is what is hit and selected. Its box reaches the ends of the connectors at it.

#include "diagram/components/framework/editornode.h"

namespace pim {

class TextNode : public EditorNode {
public:
    TextNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    TextNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // Handles around the label's text.
    void select() override;
    void show() override;
    int contains(const FPoint &point) override;
    // With the margin the hidden box is hit within.
    void addHitRegion(HitRegion &region) override;
    // The box is drawn exactly while the text is blank.
    void labelEdited(FILabel *label) override;
    FPoint attachPoint(const FPoint &toward) override;
    FPoint center() override;
    // The drawing's box while it is shown, else the label's; grown to the connector ends.
    FRectangle boundingBox() override;
};

}  // namespace pim
