#pragma once

// The rules of class diagrams: associations join classes, generalizations run from classes
// to their rake nodes and on to classes, constraints join what may be constrained.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class CADCheck : public DiagramCheck {
public:
    bool mayHaveNote(const String &type) const override;
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
