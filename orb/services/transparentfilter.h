#pragma once

// The filter of both transfer modes: the bytes travel unchanged.

#include "orb/services/rffilter.h"

namespace pim {

class TransparentFilter : public RFFilter {
public:
    using RFFilter::RFFilter;

    int sendBlock() override;
    int receiveBlock() override;
};

}  // namespace pim
