/*
 * Joins the hidden label's storage with the event and action parser, so that a qualified store
 * rebuilds the references.
 */
#include "diagram/components/labels/hdevactlabel.h"

namespace pim {

HdEvActLabel::HdEvActLabel(FIComponent *component, const LabelFact *fact, int multiLine)
    : HiddenLabel(component, fact), EvActLabel(multiLine)
{}

HdEvActLabel::HdEvActLabel(FIFileInfo *image, const CompLabel &label, int copy, int multiLine)
    : HiddenLabel(image, label, copy), EvActLabel(multiLine)
{}

void HdEvActLabel::storeQualifiedText(const String &text, const QualSpec &spec)
{
    // The class name is needed: both bases declare a storeText.
    EvActLabel::storeText(text, spec);
}

}  // namespace pim
