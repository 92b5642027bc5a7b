#pragma once

// The common base of the skeletons: what a process serving an interface implements derives
// from the interface's skeleton, and through it from this.

#include "foundation/rtti.h"

namespace pim {

class ORB_interface : public virtual RTTI {
public:
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
