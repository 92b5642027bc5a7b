#pragma once

// The label of a sequence diagram's message: its event names are unqualified, made directly
// with the scope the label fact gives process elements.

#include "diagram/components/labels/sxevactlabel.h"

namespace pim {

class SxEvTrcLabel : public SxEvActLabel {
public:
    using SxEvActLabel::SxEvActLabel;

    QualSpec qualification() override;
    void addEventRef(const String &name, const QualSpec &spec, int begin, int length) override;
};

}  // namespace pim
