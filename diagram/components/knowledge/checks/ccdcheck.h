#pragma once

// The rules of class communication diagrams: communication messages join any two participants.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class CCDCheck : public DiagramCheck {
public:
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
