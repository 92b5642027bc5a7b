#pragma once

// A syntax-checked label that is never narrower than the two characters "nn" of its display
// font, so that an empty label can still be hit and edited.

#include "diagram/components/labels/syntaxlabel.h"

namespace pim {

class SxMinWLabel : public SyntaxLabel {
public:
    SxMinWLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);
    SxMinWLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);

    // The width of "nn" in the display font on the picture's device.
    float minTextWidth() override;
};

}  // namespace pim
