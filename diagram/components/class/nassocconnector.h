#pragma once

// One leg of an n-ary association ("nary_assoc_conn"), between a class and the n-ary diamond
// ("nary_assoc"): a role and a multiplicity-and-constraint text at the class's end. Its
// multiplicity is the start's ("mult_kind_start", "mult_spec_start"; a stored "mult_spec_end"
// is shown before it), whichever way the leg was drawn.

#include "diagram/components/class/assocconnector.h"

namespace pim {

class NAssocConnector : public AssocConnector {
public:
    using AssocConnector::AssocConnector;
    void *castTo(const std::type_info &type) override;

    // "role" and "constraint" go into the start slots when the leg starts at a class, into the
    // end slots when it starts at the diamond.
    void addLabel(FILabel *label) override;
    // The typed multiplicity is stored as the start's; a list stored for the end, which would
    // be shown before it, goes.
    void commit() override;
    // The UML text into the "constraint" label, or the one circle at the class's end.
    void showMultiplicity() override;
    int isConstraintLabel(const String &labelType) override;
    // "role" and "constraint": the two labels alternate.
    std::vector<FILabel *> labelCycle() override;
    std::vector<MultiplicityEnd> multiplicityEnds() override;

    // Whether the start component, or before the ends are resolved the stored one, is the
    // diamond.
    bool startsAtDiamond() const;
};

}  // namespace pim
