#pragma once

// The leg of an n-ary link ("nary_link_conn"): the line between an instance and the link's
// diamond ("nary_link"). Its one role ("role") and the start stereotype stand at the instance
// end, whichever way the leg was drawn: at the start when it starts at the instance, at the end
// when it starts at the diamond. Label cycling is the general choice between its labels.

#include "diagram/components/collaboration/linkconnector.h"

namespace pim {

class NLinkConnector : public LinkConnector {
public:
    using LinkConnector::LinkConnector;
    void *castTo(const std::type_info &type) override;

    void addLabel(FILabel *label) override;
    void showStereotypes() override;
    FILabel *primaryLabel(FILabel *given) override { return EditorComponent::primaryLabel(given); }
    FILabel *secondaryLabel(FILabel *given) override { return EditorComponent::secondaryLabel(given); }

    // Whether the leg starts at the diamond: the start component's type, or for a start that
    // is not in the diagram the type of the stored component the leg names. A stored start
    // whose state cannot be fetched counts as no diamond.
    bool startsAtDiamond();
};

}  // namespace pim
