#pragma once

// One or more decimal digits; white space around them is always skipped.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class LabNumber : public LabToken {
public:
    LabNumber() : LabToken(1) {}

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
