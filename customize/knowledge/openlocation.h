#pragma once

// A location of the file-open knowledge: the common fields and the item type (empty: any).

#include "customize/knowledge/custlocation.h"

namespace pim {

class OpenLocation : public CustLocation {
public:
    void *castTo(const std::type_info &type) override;
    bool matches(const CustLocation *stored) const override;

    String itemType;
};

}  // namespace pim
