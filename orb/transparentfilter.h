#pragma once

// The filter of both transfer modes: the bytes travel unchanged.

#include "orb/rffilter.h"

namespace pim {

class TransparentFilter : public RFFilter {
public:
    using RFFilter::RFFilter;

    unsigned packBlock(char *packet) override;
    int unpackData(const char *data, unsigned length) override;
};

}  // namespace pim
