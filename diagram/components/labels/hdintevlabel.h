#pragma once

// The internal-event label of a state: the reserved event names "entry" and "exit" (exactly so
// written) refer to reserved items ("rs"); any other name is an event as in every label.

#include "diagram/components/labels/hdevactlabel.h"

namespace pim {

class HdIntEvLabel : public HdEvActLabel {
public:
    using HdEvActLabel::HdEvActLabel;

    void addEventRef(const String &name, const QualSpec &spec, int begin, int length) override;
};

}  // namespace pim
