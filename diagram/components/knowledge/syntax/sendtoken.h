#pragma once

// A send clause, "target.event(args)". Without the "." only the bare name is taken, not an
// argument list after it.

#include "diagram/components/knowledge/syntax/evacttoken.h"

namespace pim {

class SendToken : public EvActToken {
public:
    using EvActToken::EvActToken;

    int scan(const String &text, unsigned &pos) override;
};

}  // namespace pim
