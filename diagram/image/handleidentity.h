#pragma once

// The identity of the object a handle stands for, the nil identity for a null handle; and the
// name of a repository object in messages, "?" for none.

#include "foundation/text/string.h"
#include "orb/calls/orb_handle.h"
#include "orb/wire/obid.h"

namespace pim {

template <class Proxy> OBID identityOf(const ORB_Handle<Proxy> &handle)
{
    return handle.isNull() ? OBID() : static_cast<ORB_proxy *>(handle.proxy())->id();
}

// The object's text attribute (its state loaded when needed).
template <class Proxy> String messageNameOf(const ORB_Handle<Proxy> &object)
{
    return object.isNull() ? String("?") : object->text();
}

}  // namespace pim
