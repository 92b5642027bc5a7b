#pragma once

// The identity of the object a handle stands for; the nil identity for a null handle.

#include "orb/wire/obid.h"
#include "orb/calls/orb_handle.h"

namespace pim {

template <class Proxy> OBID identityOf(const ORB_Handle<Proxy> &handle)
{
    return handle.isNull() ? OBID() : static_cast<ORB_proxy *>(handle.proxy())->id();
}

}  // namespace pim
