#pragma once

// A hidden label whose qualified store parses its text into event and action references: the
// event, action and send clause labels of transitions and of the clauses inside states. The
// state diagram builds it with multiLine 0 for the clauses inside states, 1 for transitions.

#include "diagram/components/labels/evactlabel.h"
#include "diagram/components/labels/hiddenlabel.h"

namespace pim {

class HdEvActLabel : public HiddenLabel, public EvActLabel {
public:
    HdEvActLabel(FIComponent *component, const LabelFact *fact, int multiLine);
    HdEvActLabel(FIFileInfo *image, const CompLabel &label, int copy, int multiLine);

    void storeQualifiedText(const String &text, const QualSpec &spec) override;
    FILabel *label() override { return this; }
    const LabelFact *labelFact() const override { return HiddenLabel::labelFact(); }
};

}  // namespace pim
