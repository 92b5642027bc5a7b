#pragma once

// An action: an optional assignment target and an event, "x := f(y)" or "x = f(y)". A lone
// "target :" at the end of the text is taken whole; before a colon without "=" only the target
// is taken, the colon left for the caller. It never fails.

#include "diagram/components/knowledge/syntax/evacttoken.h"

namespace pim {

class ActionToken : public EvActToken {
public:
    using EvActToken::EvActToken;

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
