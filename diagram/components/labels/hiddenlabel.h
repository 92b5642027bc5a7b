#pragma once

// A label of the file image that is never drawn: a type, a stored text and item references,
// written only through its two store operations (by the label parsers and the components that
// own it). Its label fact comes from the knowledge of its component's type; null when the
// knowledge base does not know the pair, and then the text refers to nothing.

#include "diagram/image/filabel.h"

namespace pim {

class LabelFact;
class QualSpec;

class HiddenLabel : public FILabel {
public:
    // A new label of the component, of the fact's label type.
    HiddenLabel(FIComponent *component, const LabelFact *fact);
    // A stored label; its fact is looked up under its component's type and its own.
    HiddenLabel(FIFileInfo *image, const CompLabel &label, int copy);

    // An unchanged text changes nothing. Otherwise the text is stored and, when the fact
    // refers to items: a blank text loses every reference; a first reference without a
    // qualifying item stays as it is; else one reference of the fact's first item type over
    // the whole text takes the place of a qualified first one.
    virtual void storeText(const String &text);
    // Nothing when text and the first reference's qualification are unchanged; else every
    // reference goes, the text is stored and a non-blank one gets the QualSpec's reference of
    // the fact's first item type over the whole text.
    virtual void storeQualifiedText(const String &text, const QualSpec &spec);

    void setLabelFact(const LabelFact *fact) { labelFact_ = fact; }
    const LabelFact *labelFact() const { return labelFact_; }

private:
    const LabelFact *labelFact_;
};

}  // namespace pim
