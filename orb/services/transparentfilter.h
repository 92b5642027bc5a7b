#pragma once

// The filter of both transfer modes: the bytes travel unchanged.

#include "orb/services/rffilter.h"

namespace pim {

class TransparentFilter : public RFFilter {
public:
    using RFFilter::RFFilter;

    std::size_t readData(char *data, std::size_t size) override;
    int writeData(const char *data, std::size_t size) override;
};

}  // namespace pim
