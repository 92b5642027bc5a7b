/*
 * Makes a syntax label whose minimum text width is that of the two characters "nn" in its display
 * font, so that an empty or very short text still leaves a box of some size.
 */
#include "diagram/components/sxminwlabel.h"

#include "foundation/substring.h"
#include "graphics/grdevice.h"

namespace pim {

SxMinWLabel::SxMinWLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                         const FontColor *display, const FontColor *editing)
    : SyntaxLabel(component, fact, picture, position, display, editing)
{
    // Runs after the base is constructed, so virtual calls made from here reach this class.
    adjustBox();
}

SxMinWLabel::SxMinWLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                         const FPoint &position, const FontColor *display, const FontColor *editing)
    : SyntaxLabel(image, label, copy, picture, position, display, editing)
{
    adjustBox();
}

float SxMinWLabel::minTextWidth()
{
    GrDevice *measure = device();
    const FontColor *style = displayStyle();
    // Nothing to measure with yet: no minimum.
    if (!measure || !style) return 0;
    String twoChars("nn");
    return measure->stringWidth(SubString(twoChars, Range(0, 2)), style->font);
}

}  // namespace pim
