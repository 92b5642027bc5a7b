#pragma once

// Actions separated by commas. It never fails.

#include "diagram/components/knowledge/syntax/evacttoken.h"

namespace pim {

class ActionListToken : public EvActToken {
public:
    using EvActToken::EvActToken;

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
