#pragma once

// The shared part of the service proxies: the object that answers in this process instead of
// a server, when one is attached. A client attaches none, so its calls go to the wire.

#include "orb/calls/orb_proxy.h"

#include <memory>

namespace pim {

class ServiceProxy : public virtual ORB_proxy {
public:
    void *castTo(const std::type_info &type) override;

    RTTI *localObject() override { return localObject_.get(); }

protected:
    ServiceProxy() = default;
    // Takes the object and sets the state to 1, so the object is asked for its state.
    void attachLocalObject(RTTI *object);

private:
    std::unique_ptr<RTTI> localObject_;
};

}  // namespace pim
