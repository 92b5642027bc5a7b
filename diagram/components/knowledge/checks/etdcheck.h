#pragma once

// The rules of sequence diagrams: messages join life lines, an object ends at most once.

#include "diagram/components/knowledge/checks/diagramcheck.h"

namespace pim {

class ETDCheck : public DiagramCheck {
public:
    int maxCount(const String &container, const String &type) const override;
    bool mayStartAt(const String &start, const String &connector) const override;
    bool mayConnect(const String &from, const String &to, const String &connector) const override;
    bool mayPlaceOn(const String &host, const String &placed) const override;
};

}  // namespace pim
