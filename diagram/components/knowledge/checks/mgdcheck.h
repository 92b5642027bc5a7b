#pragma once

// The rules of message generalization diagrams: generalizations join message definitions
// through their rake node, which carries no note.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class MGDCheck : public DiagramCheck {
public:
    bool mayHaveNote(const String &type) const override;
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
