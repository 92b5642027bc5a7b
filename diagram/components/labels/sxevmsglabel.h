#pragma once

// The label of an event message connector: its events are qualified by the reference that the
// first label of the component where the connector ends makes (for a class symbol, its name),
// so an event sent to a class belongs to that class. Reconnecting the message to another
// component re-qualifies its references at the next commit, even when the text is unchanged.

#include "diagram/components/labels/sxevactlabel.h"

namespace pim {

class SxEvMsgLabel : public SxEvActLabel {
public:
    using SxEvActLabel::SxEvActLabel;

    // The end component is committed first, so that its references are current; empty when
    // the label is on no connector, the connector has no end component or its first label no
    // reference.
    QualSpec qualification() override;
};

}  // namespace pim
