#pragma once

#include "graphics/objects/grdirectednode.h"
#include "graphics/objects/grlabeledline.h"

namespace pim {

// A directed node seen as a short line with an optional triangle head, turned about the line's
// first point (its anchor). The node itself draws nothing; its box encloses the line and the head
// after every turn.
class GrPropagation : public GrDirectedNode {
public:
    // The position is the middle of the box's left edge, where the line starts.
    GrPropagation(GrPicture *picture, const FPoint &position, int width, int height, int headLength, const Pen *pen,
                  const Brush *brush, bool withHead);

    void show() override;
    void hide() override;
    // Carries the line along.
    void moveTo(const FPoint &origin) override;
    void drawShape(const Pen *, const Brush *) override {}
    // Turns the line about the anchor, keeping its length.
    void setDirection(const FPoint &anchor, const FAngle &angle) override;
    FPoint *anchorPoint() override { return line_.point(0); }

    GrLabeledLine &line() { return line_; }

private:
    GrLabeledLine line_;
};

}  // namespace pim
