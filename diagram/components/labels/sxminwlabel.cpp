/*
 * Gives a syntax-checked label a lower bound for its width, taken from minimumLabelWidth(),
 * whether it is new or loaded from a record.
 */
#include "diagram/components/labels/sxminwlabel.h"

#include "diagram/components/labels/minlabelwidth.h"

namespace pim {

SxMinWLabel::SxMinWLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                         const FontColor *display, const FontColor *editing)
    : SyntaxLabel(component, fact, picture, position, display, editing)
{
    // Virtual calls made while the base constructor runs cannot reach this class's minTextWidth(),
    // hence this call in the derived body.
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
    return minimumLabelWidth(*this);
}

}  // namespace pim
