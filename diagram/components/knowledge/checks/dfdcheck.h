#pragma once

// The rules of data flow diagrams, read from the knowledge of the types at the ends: flows
// join processes, stores and actors, split and join at vertices of their own kind, and a result
// flow ends at a store.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class DFDCheck : public DiagramCheck {
public:
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
