#pragma once

// One multiplicity as its parsers read it: a lower bound, an upper bound, and whether it is a
// range (a range with an empty upper bound is open: "1..*", stored "1+").

#include "foundation/text/string.h"

namespace pim {

struct MultSpec {
    String upper;
    String lower;
    int isRange = 0;

    void reset() { *this = MultSpec(); }
};

}  // namespace pim
