#pragma once

// The rules of use case diagrams: actors communicate with use cases, use cases generalize use cases.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class UCDCheck : public DiagramCheck {
public:
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
