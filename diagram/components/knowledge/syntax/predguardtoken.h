#pragma once

// The predecessors of a message label, "A1, B2 /": it matches only where a "/" follows, which
// it leaves for the caller.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class PredGuardToken : public LabToken {
public:
    explicit PredGuardToken(int skipBlanks) : LabToken(skipBlanks) {}

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
