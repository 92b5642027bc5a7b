#pragma once

// A guard condition: "[" and everything up to the next "]", which is taken when there is one;
// a guard without it runs to the end of the text.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class CondToken : public LabToken {
public:
    explicit CondToken(int skipBlanks) : LabToken(skipBlanks) {}

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
