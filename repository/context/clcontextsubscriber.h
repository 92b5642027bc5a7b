#pragma once

// An object told of every level change of the client contexts that list it (the location
// knowledge of the customisation, the Tcl class ClContextSubscriber whose notify runs a
// script). Being made does not subscribe it: a context's addSubscriber does. When it goes it
// leaves every context that lists it, however often, and makes none.

#include "foundation/rtti.h"

namespace pim {

class ClContextSubscriber : public virtual RTTI {
public:
    ClContextSubscriber() = default;
    ClContextSubscriber(const ClContextSubscriber &) = delete;
    ClContextSubscriber &operator=(const ClContextSubscriber &) = delete;
    ~ClContextSubscriber() override;

    void *castTo(const std::type_info &type) override;

    // Called after each level change of a context that lists the subscriber; it may ask the
    // context, change its level, remove or delete subscribers and contexts, itself included.
    virtual void notify() = 0;
};

}  // namespace pim
