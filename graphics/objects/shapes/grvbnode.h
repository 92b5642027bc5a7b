#pragma once

#include "foundation/text/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontspec.h"
#include "graphics/objects/grobject.h"
#include "graphics/attributes/pen.h"

namespace pim {

// The box of one version in the version tree: a frame in the middle of the box with two centred
// lines of text, filled by the version's state (selected before marked before normal). None of the
// pointers is owned.
class GrVbNode : public GrObject {
public:
    GrVbNode(GrPicture *picture, const FPoint &origin, float width, float height, const Brush *backgroundBrush,
             const Brush *normalBrush, const Brush *selectedBrush, const Brush *markedBrush, const Pen *pen,
             const FontSpec *firstFont, const FontSpec *secondFont);

    using GrObject::draw;
    int draw() override;
    // Fills the whole box with the background brush; records nothing.
    void erase() override;
    void layout() override {}
    bool contains(const FPoint &point) override { return box.contains(point); }
    FRectangle boundingBox() override { return box; }

    // The tree area shows its boxes without recording damage: it paints the whole tree anyway.
    void markShown() { shown = 1; }

    // The inner box that is framed; the rest of the box is free space around it.
    FRectangle frame() const;
    const Brush *stateBrush() const;

    void setBox(const FRectangle &rectangle) { box = rectangle; }
    const FRectangle &getBox() const { return box; }
    void setSelected(bool selected) { selected_ = selected; }
    void setMarked(bool marked) { marked_ = marked; }
    bool isSelected() const { return selected_ != 0; }
    bool isMarked() const { return marked_ != 0; }
    void setFirstLine(const String &text) { firstLine_ = text; }
    void setSecondLine(const String &text) { secondLine_ = text; }
    const String &firstLine() const { return firstLine_; }
    const String &secondLine() const { return secondLine_; }
    // Null clears; the tree area shows a node's state through its outline.
    void setPen(const Pen *pen) { pen_ = pen; }
    const Pen *pen() const { return pen_; }
    void setFirstFont(const FontSpec *font) { firstFont_ = font; }
    void setSecondFont(const FontSpec *font) { secondFont_ = font; }
    void setNormalBrush(const Brush *brush) { normalBrush_ = brush; }
    void setMarkedBrush(const Brush *brush) { markedBrush_ = brush; }
    void setSelectedBrush(const Brush *brush) { selectedBrush_ = brush; }
    void setBackgroundBrush(const Brush *brush) { backgroundBrush_ = brush; }

private:
    FRectangle box;
    int selected_ = 0;
    int marked_ = 0;
    String firstLine_;
    String secondLine_;
    const FontSpec *firstFont_;
    const FontSpec *secondFont_;
    const Pen *pen_;
    const Brush *normalBrush_;
    const Brush *markedBrush_;
    const Brush *selectedBrush_;
    const Brush *backgroundBrush_;
};

}  // namespace pim
