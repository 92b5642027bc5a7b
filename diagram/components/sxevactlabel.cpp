/*
 * Joins event-action parsing with a syntax label that is drawn and edited. Committing stores the
 * shown text together with a qualification taken from the label's diagram, and restoring shows the
 * stored value again.
 */
#include "diagram/components/sxevactlabel.h"

#include "diagram/components/qualspec.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/fifileinfo.h"
#include "repository/content/diagram.h"

namespace pim {

SxEvActLabel::SxEvActLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                           const FontColor *display, const FontColor *editing, int multiLine)
    : EvActLabel(multiLine), SyntaxLabel(component, fact, picture, position, display, editing)
{}

SxEvActLabel::SxEvActLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                           const FPoint &position, const FontColor *display, const FontColor *editing, int multiLine)
    : EvActLabel(multiLine), SyntaxLabel(image, label, copy, picture, position, display, editing)
{}

void SxEvActLabel::commitText()
{
    storeText(text(), qualification());
}

void SxEvActLabel::restoreText()
{
    setText(value());
}

QualSpec SxEvActLabel::qualification()
{
    FIFileInfo *image = fileInfo();
    // The qualification is built afresh at each call from the diagram of the label's image; a
    // label with no image gets a default one instead of a null access.
    return image ? QualSpec(fileItemOf(image->diagram())) : QualSpec();
}

}  // namespace pim
