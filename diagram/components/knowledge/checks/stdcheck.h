#pragma once

// The rules of state transition diagrams: transitions run between states, regions and history
// states live inside super states.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class STDCheck : public DiagramCheck {
public:
    int maxCount(const String &container, const String &type) const override;
    bool allowsMany(const String &container, const String &type) const override;
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
    bool mustLieInside(const String &container, const String &type) const override;
};

}  // namespace pim
