/*
 * Connects a drawn, syntax-checked label to the event and action parser: a commit passes the shown
 * text to storeText, a restore shows the stored value again.
 */
#include "diagram/components/labels/sxevactlabel.h"

#include "diagram/components/labels/qualspec.h"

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
    // qualification is virtual and asked at each commit, so a subclass can change what the events
    // belong to without touching the parsing.
    storeText(text(), qualification());
}

void SxEvActLabel::restoreText()
{
    setText(value());
}

QualSpec SxEvActLabel::qualification()
{
    return QualSpec::ofDiagram(fileInfo());
}

}  // namespace pim
