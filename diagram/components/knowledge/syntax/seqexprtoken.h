#pragma once

// The sequence expression of a message label, "1.2[i:=1..n]:": it matches only where a ":"
// follows that does not begin ":=", and leaves the colon for the caller.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class SeqExprToken : public LabToken {
public:
    explicit SeqExprToken(int skipBlanks) : LabToken(skipBlanks) {}

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
