#pragma once

// A stream that can be used in either direction (the direction of its XDR handle decides).

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

class ORB_iostream : public ORB_istream, public ORB_ostream {
public:
    explicit ORB_iostream(XDR *handle = nullptr) : ORB_streamBase(handle) {}
};

}  // namespace pim
