#pragma once

// A minimum-width label with a second text that is not edited, a stereotype, shown just left of
// its first line: the own text's first line is widened by the prefix, so that both align as
// one line (centred, they are centred as a unit; further lines are centred on their own). An
// empty prefix leaves the label as a plain minimum-width label.

#include "diagram/components/labels/sxminwlabel.h"

#include <memory>

namespace pim {

class StSxMWLabel : public SxMinWLabel {
public:
    StSxMWLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);
    StSxMWLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);
    ~StSxMWLabel() override;

    // The prefix moves to the point with the own text; it returns beside the first line at the
    // next placePrefix.
    void moveTo(const FPoint &origin) override;
    void layout() override;
    int draw() override;
    int draw(const FRectangle &area) override;
    void show() override;
    void hide() override;
    // The own text's box, then the prefix just left of where its first line starts.
    virtual void placePrefix();
    virtual float prefixWidth();
    void adjustBox() override { placePrefix(); }
    float firstLineOffset() override { return prefixWidth(); }

    void setPrefix(const String &text);
    const GrText &prefix() const { return *prefix_; }

private:
    void alignPrefix();

    std::unique_ptr<GrText> prefix_;
};

}  // namespace pim
