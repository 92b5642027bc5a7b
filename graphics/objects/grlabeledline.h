#pragma once

#include "graphics/objects/grzigzagline.h"

namespace pim {

class GrLineSymbol;
class GrText;

// A diagram line: a poly-line with a symbol at each end and a label beside one chosen segment.
// It owns its symbols and its label, which are objects of the same picture, and re-places them
// whenever its points change. Its region watch hears of the symbols' changes as of its own: what
// lies at a line's end may be hit on its symbol.
class GrLabeledLine : public GrZigZagLine, private GrRegionWatch {
public:
    // Gap between a label and the line.
    static constexpr float labelGap = 8.0f;

    explicit GrLabeledLine(GrPicture *picture) : GrZigZagLine(picture) {}
    ~GrLabeledLine() override;

    void layout() override;
    void show() override;
    void hide() override;

    // Keeps the label beside the same stretch of line.
    FPoint *insertPoint(const FPoint &position, int index) override;
    void removePoint(FPoint *point) override;
    void updateAttachments() override;

    // The setters take ownership; they do not delete what they replace, so callers replace only
    // what they have detached.
    void setLabel(GrText *label);
    void setStartSymbol(GrLineSymbol *symbol);
    void setEndSymbol(GrLineSymbol *symbol);
    // Only on lines of more than two points.
    void setLabelSegment(int index);
    // Centres the label on the stretch of its segment that the symbols leave free.
    void placeLabel();

    GrText *label() const { return label_; }
    GrLineSymbol *startSymbol() const { return startSymbol_; }
    GrLineSymbol *endSymbol() const { return endSymbol_; }
    int labelSegment() const { return labelSegment_; }

private:
    void regionChanged() override { noteRegionChange(); }
    void placeStartSymbol();
    void placeEndSymbol();

    int labelSegment_ = 0;
    GrLineSymbol *endSymbol_ = nullptr;  // owned
    GrLineSymbol *startSymbol_ = nullptr;  // owned
    GrText *label_ = nullptr;  // owned
};

}  // namespace pim
