#pragma once

// The rules of collaboration diagrams: links join instances and actors, messages sit on links.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class CODCheck : public DiagramCheck {
public:
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
