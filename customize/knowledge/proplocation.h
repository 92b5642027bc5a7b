#pragma once

// A location of the property knowledge: the common fields, the container kind and the
// container type (empty: any).

#include "customize/knowledge/custlocation.h"

namespace pim {

class PropLocation : public CustLocation {
public:
    void *castTo(const std::type_info &type) override;
    bool matches(const CustLocation *stored) const override;

    // containerKind_containerType_phaseType_diagramType_componentType_labelType_ and the
    // condition code in lower-case hexadecimal: "___cad___0".
    String asString() const;

    String containerKind;
    String containerType;
};

}  // namespace pim
