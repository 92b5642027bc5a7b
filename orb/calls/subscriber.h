#pragma once

// An observer of proxies: told when a watched object is deleted on the server or its proxy
// is destroyed in the client. The relation is kept on both sides: the subscriber's set of
// watched proxies and each proxy's list of subscribers.

#include "foundation/containers/identset.h"

namespace pim {

class ORB_object;
class ORB_proxy;

class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber &) = delete;
    Subscriber &operator=(const Subscriber &) = delete;
    // Leaves the lists of every watched proxy.
    virtual ~Subscriber();

    virtual void changed(const ORB_object &object) {}
    virtual void deleted(const ORB_object &object) {}
    virtual void destroyed(const ORB_object &object) {}

    // 0, or -1 for a null handle or a proxy watched already.
    int subscribe(const ORB_object &object);
    // 0, or -1 for a null handle or a proxy not watched.
    int unsubscribe(const ORB_object &object);

    const IdentSet<ORB_proxy> &watched() const { return watched_; }

private:
    IdentSet<ORB_proxy> watched_{2};
};

}  // namespace pim
