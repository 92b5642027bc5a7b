#pragma once

// A qualified link ("qualif_link", "qualif_aggr_link"), drawn as a GrQualAssoc: a link with
// its "qualifier" text in a box at its start, on the side of the start instance where the line
// leaves it. The qualifier's text is stored at commit in the property "qual_value" as well.
//
// Label cycling takes the qualifier in after the name: forward name, qualifier, end role,
// start role.

#include "diagram/components/collaboration/linkconnector.h"
#include "graphics/geometry/frectangle.h"

namespace pim {

class GrQualAssoc;

class QualLinkConnector : public LinkConnector {
public:
    using LinkConnector::LinkConnector;
    void *castTo(const std::type_info &type) override;

    void addLabel(FILabel *label) override;
    void labelEdited(FILabel *label) override;
    void commit() override;
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;
    // The box goes to the side of the start node's box on which the line starts; off every
    // side (a start that is no graph node, say) it stays where it is.
    void lineChanged() override;

    GrQualAssoc *qualifiedAssociation() const;
};

}  // namespace pim
